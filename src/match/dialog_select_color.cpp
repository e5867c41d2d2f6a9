/*
 * Animates the dialog with one routine that every request replaces, so showing and hiding never
 * run against each other. Scale and opacity move independently, and each loop lasts until both
 * have arrived.
 */
#include "match/dialog_select_color.hpp"

#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kShownScale = 1.4f;
constexpr float kScaleSpeed = 6;
constexpr float kFadeSpeed = 3;
constexpr int kDipFrames = 6;
constexpr float kDipStep = 0.01f;

}  // namespace

void DialogSelectColor::Request(bool visible) {
  rect = GetNode();
  group = GetNode().GetOrAdd<Fade>();
  // A hide request activates the dialog too; `Vanish` deactivates it at the end.
  SetActive(true);
  Visible = visible;
  RestartRoutine(actualAnim, DialogAnim(visible ? Motion::Show : Motion::Hide));
}

Routine DialogSelectColor::DialogAnim(Motion type) { return type == Motion::Show ? Appear() : Vanish(); }

Routine DialogSelectColor::Appear() {
  // From nothing, the scale needs about 0.23 seconds (1.4 / 6) and the fade about 0.33 (1 / 3), so
  // the fade finishes last.
  while (group->Alpha < 1 || rect->Scale().x < kShownScale) {
    if (rect->Scale().x < kShownScale) Grow(kScaleSpeed * Time::Delta());
    group->Alpha = MoveAtSpeed(group->Alpha, 1.0f, kFadeSpeed);
    co_await EndOfFrame();
  }
}

Routine DialogSelectColor::Vanish() {
  // The dip counts frames, not time: six steps down and six up take a scale of 1.4 to 1.34 and
  // back.
  for (int frame = 0; frame < 2 * kDipFrames; ++frame) {
    Grow(frame < kDipFrames ? -kDipStep : kDipStep);
    co_await EndOfFrame();
  }
  while (group->Alpha > 0 || rect->Scale().x > 0) {
    if (rect->Scale().x > 0) Grow(-kScaleSpeed * Time::Delta());
    group->Alpha = MoveAtSpeed(group->Alpha, 0.0f, kFadeSpeed);
    co_await EndOfFrame();
  }
  SetActive(false);
}

void DialogSelectColor::Grow(float amount) { rect->SetScale(rect->Scale() + Vec2{amount, amount}); }

}  // namespace kib
