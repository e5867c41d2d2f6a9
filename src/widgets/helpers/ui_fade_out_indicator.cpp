/*
 * One triangle wave of the clock drives alpha and scale together, so a `ScaleDelta` of 0 leaves a
 * pure fade.
 */
#include "widgets/helpers/ui_fade_out_indicator.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"

namespace kib {

void UIFadeOutIndicator::Start() { TargetGraphics = GetNode().Get<Picture>(); }

void UIFadeOutIndicator::Step() {
  ActualDelta = PingPong(Time::Now() * Speed, 1);
  TargetGraphics->SetAlpha(ActualDelta);
  GetNode().SetScale(1 + ScaleDelta * ActualDelta);
}

}  // namespace kib
