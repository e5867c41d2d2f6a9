#pragma once

#include "engine/ui/control.hpp"

namespace kib {

struct SliderRange {
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  /// Above 0, dragging snaps to multiples of this from `min`. Code can still set any value.
  float step = 0;
};

/// Picks a number by dragging from left to right.
class Slider : public Control {
 public:
  explicit Slider(const SliderRange& range = {}) : range_(range), value_(range.min) {}

  float Value() const { return value_; }
  /// Kept within the range. Raises `OnChanged` when that changes the value.
  void SetValue(float value);
  void SetValueSilently(float value);

  const SliderRange& Range() const { return range_; }
  void SetRange(const SliderRange& range);

  Event<float> OnChanged;

  /// Both are optional. The fill's right anchor and the handle's anchors follow the value across their parents.
  Ref<Node> Fill;
  Ref<Node> Handle;

 private:
  void Arrange() override;
  void OnPressed(const PointerEvent& event) override { OnDrag(event); }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  SliderRange range_;
  float value_;
};

}  // namespace kib
