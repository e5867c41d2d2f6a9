/*
 * Eases one position between 0 and 1 towards `On`, and derives both the knob's place and the
 * track's colour from it.
 */
#include "theme/switch_view.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr float kRate = 16;

}  // namespace

void SwitchView::Animate() {
  const float target = On ? 1 : 0;
  // The first call after the switch is shown jumps straight to its stop; only later ones glide.
  position_ = std::exchange(settled_, true) ? Approach(position_, target, kRate) : target;
  GetNode().Child("Knob").SetAnchoredPosition({Lerp(-kKnobTravel, kKnobTravel, position_), 0});
  GetNode().Get<Picture>().SetColor(Lerp(Palette::Well, Palette::Good, position_));
}

}  // namespace kib
