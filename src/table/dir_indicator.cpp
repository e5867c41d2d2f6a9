/*
 * Pops a direction mark in, turns it and pops it out again. ShowDirection starts the routine for
 * this sequence, which ends by deactivating the node, while Step turns the arrow by `speed` each
 * frame.
 */
#include "table/dir_indicator.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kPopSpeed = 3;
constexpr float kTurnSpeed = 150;
constexpr float kPause = 0.5f;
constexpr int kDipFrames = 6;
constexpr float kDipPerFrame = 0.01f;

}  // namespace

void DirIndicator::Start() {
  rect = GetNode();
  group = rect->GetOrAdd<Fade>();
  arrowRect = rect->Child(0).Child(0);
}

void DirIndicator::Step() { arrowRect->SetAngle(Repeat(arrowRect->Angle() + speed, 360)); }

void DirIndicator::ShowDirection(int direction) { StartRoutine(ShowRoutine(direction)); }

Routine DirIndicator::ShowRoutine(int direction) {
  // ShowDirection may come before Start has set the nodes, so the routine waits for them.
  co_await Until([this] { return static_cast<bool>(rect); });
  co_await Pop(1);
  co_await Seconds(kPause);
  speed = Time::Delta() * (direction == 0 ? -kTurnSpeed : kTurnSpeed);
  co_await Seconds(kPause);

  // Six frames down and six up: the scale goes from 1 to about 0.94 and back.
  for (int frame = 0; frame < 2 * kDipFrames; ++frame) {
    rect->SetScale(rect->Scale().x + (frame < kDipFrames ? -kDipPerFrame : kDipPerFrame));
    co_await NextFrame();
  }
  co_await Pop(0);
  SetActive(false);
}

Routine DirIndicator::Pop(float goal) {
  // The exact comparison relies on MoveAtSpeed landing on the goal itself.
  while (group->Alpha != goal || rect->Scale().x != goal) {
    group->Alpha = MoveAtSpeed(group->Alpha, goal, kPopSpeed);
    rect->SetScale(MoveAtSpeed(rect->Scale().x, goal, kPopSpeed));
    co_await NextFrame();
  }
}

}  // namespace kib
