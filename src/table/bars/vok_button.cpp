/*
 * Eases the scale towards a target every frame. Hovering changes that target and the picture's
 * opacity, while a primary press under the pointer starts a short squeeze on top of the easing.
 */
#include "table/bars/vok_button.hpp"

#include "base/math.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/picture.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr float kHoverScale = 1.2f;
constexpr float kEasePerFrame = 0.3f;
constexpr int kSqueezeFrames = 6;
constexpr float kSqueezeStep = 0.01f;

}  // namespace

void VokButton::ShowMyself() {
  GetNode().Get<Picture>().SetColor(Palette::White);
  StartRoutine(PopScale(GetNode(), {.from = 1, .peak = 2.5f, .rest = 1, .growth = 3, .shrinkage = 3}));
}

void VokButton::UsedAnimation() { StartRoutine(Squeeze()); }

void VokButton::Step() {
  if (mouseOver && Input::WasPressed(PointerButton::Primary)) UsedAnimation();
  // Each frame covers 0.3 of what remains: from 1 towards 1.2 it goes to 1.06, then 1.102. The
  // pace therefore follows the frame rate.
  Scaled().SetScale(Lerp(Scaled().Scale(), {assignedScale, assignedScale}, kEasePerFrame));
}

void VokButton::SetHovered(bool hovered) {
  mouseOver = hovered;
  assignedScale = hovered ? kHoverScale : 1;
  GetNode().Get<Picture>().SetAlpha(hovered ? 1 : 0);
}

// Six frames take off 0.01 each and six give it back, so the steps cancel out. Step keeps easing
// meanwhile and absorbs any difference.
Routine VokButton::Squeeze() {
  for (const float step : {-kSqueezeStep, kSqueezeStep}) {
    for (int frame = 0; frame < kSqueezeFrames; ++frame) {
      Scaled().SetScale(Scaled().Scale() + Vec2{step, step});
      co_await NextFrame();
    }
  }
}

}  // namespace kib
