#pragma once

#include "engine/ui/layout.hpp"

namespace kib {

class ScrollBar;

/// Moves a content node within its parent, the viewport: by wheel, by dragging with inertia and elastic ends, and by
/// a scroll bar. Code may also move the content itself.
class ScrollView : public Component {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

  Node& Viewport() const { return Content->Parent(); }

  /// 1 is the top and 0 the bottom; beyond them while overscrolled. Content that fits is at the top.
  float VerticalPosition() const;
  void SetVerticalPosition(float position) { JumpTo(Axis::Vertical, 1 - position); }
  /// 0 is the left end and 1 the right. Setting the position of the axis that does not scroll does nothing.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position) { JumpTo(Axis::Horizontal, position); }
  void ScrollToTop() { SetVerticalPosition(1); }
  void ScrollToBottom() { SetVerticalPosition(0); }

  void StopMovement();
  bool IsDragging() const { return dragging_; }

  /// The bar's value is the position, so a vertical one runs `Upwards`.
  void SetBar(ScrollBar& bar);
  ScrollBar* Bar() const;

  /// Across, the size of the content; along, `PreferredLength`.
  std::optional<float> MeasureWidth() const override;
  std::optional<float> MeasureHeight(float width) const override;

  Ref<Node> Content;
  float PreferredLength = 400;
  /// After each frame in which the content moved.
  Event<> OnScrolled;

 private:
  void Animate() override;
  void OnHidden() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  /// How far the content has been scrolled from its start, and how far it can be.
  float Offset() const;
  float Travel() const;
  float Progress() const;
  float Along(Vec2 size) const { return axis_ == Axis::Vertical ? size.y : size.x; }
  float Forwards(Vec2 movement) const { return axis_ == Axis::Vertical ? movement.y : -movement.x; }
  Rect ContentBounds() const;
  void SetOffset(float offset);
  void JumpTo(Axis axis, float progress);
  void Coast();
  void RefreshBar();

  Axis axis_;
  Ref<ScrollBar> bar_;
  bool dragging_ = false;
  float dragOffset_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
  float wheelDistance_ = 0;
};

}  // namespace kib
