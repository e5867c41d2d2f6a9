/*
 * Keeps a number within a range and shows it through the anchors of the fill and the handle. Code
 * and dragging both end in SetValueSilently, which rounds, clamps and rearranges; SetValue adds
 * the event when the kept value differs.
 */
#include "engine/ui/slider.hpp"

#include "base/math.hpp"

namespace kib {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) OnChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  if (range_.wholeNumbers) value = static_cast<float>(RoundToInt(value));
  // The minimum wins if the range is the wrong way round.
  value = value > range_.min ? std::min(value, range_.max) : range_.min;
  if (std::exchange(value_, value) != value) Arrange();
}

void Slider::SetRange(const SliderRange& range) {
  range_ = range;
  // Needed even if the value stays, because its fraction of the new range may differ.
  Arrange();
  SetValue(value_);
}

void Slider::Arrange() {
  const float fraction = range_.max > range_.min ? Clamp01((value_ - range_.min) / (range_.max - range_.min)) : 0;
  if (Fill) Fill->SetAnchors(Fill->AnchorMin(), {fraction, Fill->AnchorMax().y});
  if (Handle) Handle->SetAnchors({fraction, Handle->AnchorMin().y}, {fraction, Handle->AnchorMax().y});
}

void Slider::OnDragBegin(const PointerEvent& event) {
  if (!Accepts(event)) event.Pass();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = Handle ? Handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  if (!Accepts(event) || rect.width <= 0) return;
  const float way = Lerp(0, range_.max - range_.min, (ToLocal(track, event.position).x - rect.x) / rect.width);
  // With min 10 and step 5, a way of 12 rounds to 2 steps and gives 20. SetValue clamps a step
  // that lands past the maximum.
  SetValue(range_.min + (range_.step > 0 ? std::round(way / range_.step) * range_.step : way));
}

}  // namespace kib
