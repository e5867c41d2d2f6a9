/*
 * Scrolls by moving the content node. The offset is read back from the node's place whenever it is
 * needed, so moves made by other code are taken in. A drag sets the offset directly and leaves a
 * velocity behind; the wheel only records a distance to cover. Animate turns both into movement
 * through Coast, then updates the bar and raises OnScrolled. Viewport, Offset and Travel go
 * through Content, so it must be set before a position is.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/scroll_bar.hpp"

namespace kib {
namespace {

constexpr float kWheelStep = 140;
constexpr float kWheelRate = 18;
constexpr float kVelocityRate = 20;
constexpr float kFriction = 2.5f;
constexpr float kOverscrollFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
/// The share of the viewport that the content can be pulled beyond an end.
constexpr float kOverscroll = 0.4f;

}  // namespace

float ScrollView::VerticalPosition() const { return axis_ == Axis::Vertical ? 1 - Progress() : 1; }

float ScrollView::HorizontalPosition() const { return axis_ == Axis::Horizontal ? Progress() : 0; }

void ScrollView::StopMovement() { velocity_ = wheelDistance_ = 0; }

void ScrollView::SetBar(ScrollBar& bar) {
  bar_ = bar;
  // The bar counts as full, which hides its handle, until RefreshBar works out the real share.
  bar.SetHandleSize(1);
  bar.OnChanged.Add(*this, [this](float value) { JumpTo(axis_, axis_ == Axis::Vertical ? 1 - value : value); });
}

ScrollBar* ScrollView::Bar() const { return bar_.Get(); }

std::optional<float> ScrollView::MeasureWidth() const {
  if (axis_ == Axis::Horizontal) return PreferredLength;
  return Content ? Content->MeasureWidth() : std::nullopt;
}

std::optional<float> ScrollView::MeasureHeight(float width) const {
  if (axis_ == Axis::Vertical) return PreferredLength;
  // Content that scrolls sideways may be wider than this view, so its height is taken at its own
  // width where it has one.
  return Content ? Content->MeasureHeight(Content->MeasureWidth().value_or(width)) : std::nullopt;
}

void ScrollView::Animate() {
  if (!Content || Time::Delta() <= 0) return;
  if (dragging_) {
    // Smoothed over frames, so that the speed at release does not hang on the last frame alone.
    velocity_ = Approach(velocity_, (Offset() - lastOffset_) / Time::Delta(), kVelocityRate);
  } else {
    Coast();
  }
  RefreshBar();
  const float offset = Offset();
  // Replaced only after the velocity above has been taken from the old value.
  if (std::exchange(lastOffset_, offset) != offset) OnScrolled.Raise();
}

void ScrollView::OnHidden() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  StopMovement();
  event.Pass();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  const Vec2 way = event.position - event.pressPosition;
  // Swapping x and y makes Along give the movement across. Such a drag is passed on only if the
  // nearest scroll view above runs along the other axis; otherwise this view takes it.
  const bool isAcross = std::abs(Along(way)) < std::abs(Along({way.y, way.x}));
  const auto* outer = GetNode().Parent().FindAbove<ScrollView>();
  if (!Content || !event.IsPrimary() || (isAcross && outer && outer->axis_ != axis_)) return event.Pass();

  StopMovement();
  dragging_ = true;
  dragOffset_ = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // dragOffset_ follows the pointer without resistance. Adding to the damped Offset instead would
  // apply the resistance again with each event.
  dragOffset_ += Forwards(ToLocal(Viewport(), event.position) - ToLocal(Viewport(), event.position - event.delta));

  const float inside = std::clamp(dragOffset_, 0.0f, Travel());
  const float beyond = dragOffset_ - inside;
  const float reach = std::max(1.0f, Along(Viewport().Size()) * kOverscroll);
  // Past an end the content follows at half speed at first and nears reach without getting there:
  // with a reach of 200, a pull of 400 shows as 400 * 200 / (400 + 400) = 100.
  SetOffset(inside + beyond * reach / (std::abs(beyond) + 2 * reach));
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!Content || Travel() <= 0) return event.Pass();
  velocity_ = 0;
  // Distance still to cover is kept, so quick turns add up, and the target stays within the ends.
  // At offset 100 with 40 to go, a wheel of 1 aims at 100 + 40 - 140 = 0, which leaves -100.
  wheelDistance_ = std::clamp(Offset() + wheelDistance_ - event.wheel * kWheelStep, 0.0f, Travel()) - Offset();
}

Rect ScrollView::ContentBounds() const { return Content->ToParent().Bounds(Content->LocalRect()); }

float ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect();
  const Rect content = ContentBounds();
  // Here y grows upwards, so the offset is how far the content's top stands above the viewport's.
  return axis_ == Axis::Vertical ? content.Max().y - view.Max().y : view.x - content.x;
}

float ScrollView::Travel() const {
  const float travel = Along(ContentBounds().Size() - Viewport().Size());
  // An excess of up to half a unit counts as fitting. Callers that divide by the travel test for
  // this 0 first.
  return travel > kRestDistance ? travel : 0;
}

float ScrollView::Progress() const { return Content && Travel() > 0 ? Offset() / Travel() : 0; }

void ScrollView::SetOffset(float offset) {
  // Moving by the difference works whatever the content's anchors are.
  const float change = offset - Offset();
  Content->SetAnchoredPosition(Content->AnchoredPosition() +
                               (axis_ == Axis::Vertical ? Vec2{0, change} : Vec2{-change, 0}));
}

void ScrollView::JumpTo(Axis axis, float progress) {
  if (axis != axis_) return;
  // Rows that were added in this frame count already.
  Stage::Root().UpdateLayout();
  StopMovement();
  SetOffset(progress * Travel());
  RefreshBar();
}

void ScrollView::Coast() {
  // The last half unit is taken in one step, so the distance ends at exactly 0.
  const float wheelStep =
      std::abs(wheelDistance_) < kRestDistance ? wheelDistance_ : Approach(0.0f, wheelDistance_, kWheelRate);
  wheelDistance_ -= wheelStep;

  const float offset = Offset() + wheelStep + velocity_ * Time::Delta();
  const float inside = std::clamp(offset, 0.0f, Travel());
  const float reach = std::max(0.0f, Along(Viewport().Size()) * kOverscroll);
  // Only the part past an end is limited to reach and drawn back to 0; the part inside stays as it
  // is.
  const float beyond = Approach(std::clamp(offset - inside, -reach, reach), 0.0f, kSpringRate);

  // The clamp returns an offset within the ends unchanged, so the exact comparison tells whether
  // an end was passed.
  velocity_ = Approach(velocity_, 0.0f, offset == inside ? kFriction : kOverscrollFriction);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  SetOffset(std::abs(beyond) < kRestDistance ? inside : inside + beyond);
}

void ScrollView::RefreshBar() {
  if (!bar_) return;
  const float view = Along(Viewport().Size());
  // A view of 400 with 600 to travel shows 400 / 1000 = 0.4 of the content.
  bar_->SetHandleSize(Travel() > 0 ? view / (view + Travel()) : 1);
  // Set silently, since OnChanged would run JumpTo, which stops all movement. Clamped because the
  // position leaves 0 to 1 while overscrolled.
  bar_->SetValueSilently(Clamp01(axis_ == Axis::Vertical ? VerticalPosition() : HorizontalPosition()));
}

}  // namespace kib
