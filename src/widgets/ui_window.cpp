/*
 * Animates a window's scale and alpha together, either up to full or down to nothing. Both
 * directions share one routine handle, so starting one replaces the other and continues from the
 * present look.
 */
#include "widgets/ui_window.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kAlphaSpeed = 3;
constexpr Vec2 kScaleSpeed{4, 4};

}  // namespace

void UIWindow::StartAnim(int type) { RestartRoutine(animation_, type == 0 ? GrowIn() : ShrinkAway()); }

Routine UIWindow::GrowIn() {
  Node& node = GetNode();
  const Ref<Fade> group = node.GetOrAdd<Fade>();
  // Scale and alpha may finish at different times, so the loop runs until both are done.
  while (node.Scale().x < 1 || group->Alpha < 1) {
    group->Alpha = MoveAtSpeed(group->Alpha, 1, kAlphaSpeed);
    if (node.Scale().x < 1) node.SetScale(node.Scale() + kScaleSpeed * Time::Delta());
    co_await NextFrame();
  }
}

Routine UIWindow::ShrinkAway() {
  Node& node = GetNode();
  const Ref<Fade> group = node.GetOrAdd<Fade>();
  // Turned off first, so that a closing window takes no more input.
  group->Interactable = false;
  while (node.Scale().x > 0 || group->Alpha > 0) {
    group->Alpha = MoveAtSpeed(group->Alpha, 0, kAlphaSpeed);
    if (node.Scale().x > 0) node.SetScale(node.Scale() - kScaleSpeed * Time::Delta());
    co_await NextFrame();
  }
  // This destroys the window's own node, so nothing may use it afterwards.
  node.Destroy();
}

}  // namespace kib
