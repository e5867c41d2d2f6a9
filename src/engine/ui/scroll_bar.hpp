#pragma once

#include "engine/ui/control.hpp"

namespace kib {

/// The way the handle goes as the value rises from 0 to 1.
enum class BarDirection { Rightwards, Upwards, Downwards };

/// A handle that is dragged along its parent.
class ScrollBar : public Control {
 public:
  explicit ScrollBar(BarDirection direction = BarDirection::Downwards) : direction_(direction) {}

  float Value() const { return value_; }
  /// Not kept within 0 to 1, though the handle is. Raises `OnChanged` when the value changes.
  void SetValue(float value);
  void SetValueSilently(float value);

  /// The share of the whole that is in view, from 0 to 1. At 1 the handle is hidden.
  float HandleSize() const { return handleSize_; }
  void SetHandleSize(float size);

  Event<float> OnChanged;
  Ref<Node> Handle;

 private:
  void Arrange() override;
  void OnPressed(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float ShownSize() const;
  float FractionAt(Vec2 canvasPoint) const;

  BarDirection direction_;
  float value_ = 0;
  float handleSize_ = 0.2f;
  float grip_ = 0;
};

}  // namespace kib
