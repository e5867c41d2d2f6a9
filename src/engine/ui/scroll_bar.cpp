/*
 * Turns a value into the anchors of the handle, and pointer positions back into a value. Both ways
 * use ShownSize, so the handle stays under the pointer at the point where OnPressed gripped it.
 * SetValueSilently is for an owner that moves the bar itself and must not hear back.
 */
#include "engine/ui/scroll_bar.hpp"

#include "base/math.hpp"

namespace kib {
namespace {

constexpr float kLeastHandleSize = 0.1f;

}  // namespace

void ScrollBar::SetValue(float value) {
  if (value == value_) return;
  SetValueSilently(value);
  OnChanged.Raise(value);
}

void ScrollBar::SetValueSilently(float value) {
  if (std::exchange(value_, value) != value) Arrange();
}

void ScrollBar::SetHandleSize(float size) {
  size = Clamp01(size);
  if (std::exchange(handleSize_, size) != size) Arrange();
}

void ScrollBar::Arrange() {
  if (!Handle) return;
  Handle->SetActive(handleSize_ < 1);

  const float size = ShownSize();
  // The handle starts somewhere in the 1 - size that it leaves free: value 0.25 at size 0.2 starts
  // at 0.2, or at 0.6 when Downwards.
  const float start = Clamp01(direction_ == BarDirection::Downwards ? 1 - value_ : value_) * (1 - size);
  if (direction_ == BarDirection::Rightwards) {
    Handle->SetAnchors({start, 0}, {start + size, 1});
  } else {
    Handle->SetAnchors({0, start}, {1, start + size});
  }
}

void ScrollBar::OnPressed(const PointerEvent& event) {
  const float size = ShownSize();
  grip_ = FractionAt(event.position) - Clamp01(value_) * (1 - size);
  if (grip_ >= 0 && grip_ <= size) return;
  // A press beside the handle takes it by its middle, and the drag step then brings it to the
  // pointer at once.
  grip_ = size / 2;
  OnDrag(event);
}

void ScrollBar::OnDragBegin(const PointerEvent& event) {
  if (!Accepts(event)) event.Pass();
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  const float travel = 1 - ShownSize();
  // A handle that fills the track has no travel, and dividing by it would give no usable value.
  if (Accepts(event) && travel > 0) SetValue(Clamp01((FractionAt(event.position) - grip_) / travel));
}

float ScrollBar::ShownSize() const { return std::max(handleSize_, kLeastHandleSize); }

float ScrollBar::FractionAt(Vec2 canvasPoint) const {
  const Node& track = Handle ? Handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  if (rect.IsEmpty()) return 0;

  const Vec2 point = ToLocal(track, canvasPoint) - rect.Min();
  if (direction_ == BarDirection::Rightwards) return point.x / rect.width;
  return direction_ == BarDirection::Upwards ? point.y / rect.height : 1 - point.y / rect.height;
}

}  // namespace kib
