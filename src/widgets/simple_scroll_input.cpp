/*
 * Moves a scroll list by wheel, by a dragging pointer with momentum, and by calls that jump or
 * glide to an index. All of these work on the value of `ScrollingBar`, which serves as the scroll
 * position. `Step` handles the input and does nothing while the list is locked. Wheel movement or
 * the start of a drag stops a running glide, so that the two do not fight over the bar.
 */
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "widgets/helpers/scroll_bar_selection.hpp"
#include "widgets/simple_scroll.hpp"

namespace kib {
namespace {

constexpr float kWheelFactor = 0.05f;
constexpr float kDragDivisor = 5;
constexpr float kThrowTimeout = 0.2f;
constexpr float kFittedNotchDistance = 140;

}  // namespace

void SimpleScroll::FastForwardToIndex(int index) {
  if (const auto amount = CalculateScrollAmountForIndex(index)) ScrollTo(*amount);
}

void SimpleScroll::SmoothMoveToIndex(int index, float timeInSeconds, bool lockUntilFinish) {
  const auto amount = CalculateScrollAmountForIndex(index);
  if (!amount) return;
  if (lockUntilFinish) LockInput(true);
  touchscrollvelocity_ = 0;
  RestartRoutine(autoscrollroutine_, Glide(*amount, timeInSeconds));
}

Routine SimpleScroll::Glide(float amount, float seconds) {
  const float start = ScrollingBar->Value();
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    ScrollingBar->SetValue(Lerp(start, amount, elapsed / seconds));
    co_await EndOfFrame();
  }
  // The loop ends short of the target, so the exact value is set here. With zero seconds the loop
  // is skipped, which avoids dividing by zero, and this line makes the whole move.
  ScrollingBar->SetValue(amount);
  LockInput(false);
}

void SimpleScroll::LockInput(bool locked) {
  islocked_ = locked;
  // A drag kept through the lock would go on from an outdated starting point once input is free
  // again.
  if (locked) isdragging_ = false;
  if (ScrollingBar) ScrollingBar->SetInteractable(!locked);
}

void SimpleScroll::OnHidden() {
  StopAutoScroll();
  // A glide that is stopped here does not reach its own unlocking, so the lock is lifted for it.
  LockInput(false);
  mouseover_ = isdragging_ = false;
  touchscrollvelocity_ = 0;
}

void SimpleScroll::FitControls() {
  const auto fullSize = static_cast<float>(CalculateFullCanvasSize());
  // A container of 300 with a full size of 900 gives a handle of 300 / 1200 = 0.25 of the bar.
  ScrollingBar->SetHandleSize(fullSize > 0 ? Along(containerRect) / (Along(containerRect) + fullSize) : 1);
  if (!FitSensitivities || fullSize == 0) return;
  // Cancels the factor in `HandleMouseScroll`: one wheel unit moves the bar by 140 / `fullSize`,
  // so 0.1 at a size of 1400.
  MouseScrollSensitivity = kFittedNotchDistance / kWheelFactor / fullSize;
  // Cancels the divisor and the item count in `UpdateTouchScrollPosition`, so a drag of 100 at a
  // full size of 1000 moves the bar by 0.1, however many items there are.
  TouchScrollSensitivity = kDragDivisor * static_cast<float>(ItemCount()) / fullSize;
}

void SimpleScroll::ScrollTo(float value) { ScrollingBar->SetValue(Clamp01(value)); }

void SimpleScroll::Step() {
  if (islocked_) return;
  if (EnableMouseWheelScroll && mouseover_) HandleMouseScroll();
  if (EnableTouchScroll) HandleTouchScroll();
}

void SimpleScroll::HandleMouseScroll() {
  if (Input::Wheel() != 0) StopAutoScroll();
  ScrollTo(ScrollingBar->Value() - Input::Wheel() * MouseScrollSensitivity * kWheelFactor);
}

void SimpleScroll::HandleTouchScroll() {
  if (Input::WasPressed(PointerButton::Primary) && mouseover_) {
    touchscrollvelocity_ = 0;
    // A press on the bar itself ends the momentum but starts no drag, as the bar follows the
    // pointer on its own.
    if (!IsScrollBarSelected()) {
      StopAutoScroll();
      dragstart_ = Input::PointerCanvasPosition();
      scrollbarbeforedrag_ = ScrollingBar->Value();
      isdragging_ = true;
    }
  }
  if (Input::WasReleased(PointerButton::Primary) && isdragging_) {
    isdragging_ = false;
    if (momentumtimeout_ > 0) touchscrollvelocity_ = touchscrolllaststepsize_ * TouchScrollMomentumSpeed;
  }

  // Both branches below divide by the item count.
  if (ItemCount() == 0) return;
  if (isdragging_) {
    UpdateTouchScrollPosition();
  } else {
    UpdateTouchScrollMomentum();
  }
}

void SimpleScroll::UpdateTouchScrollPosition() {
  const Vec2 pointer = Input::PointerCanvasPosition();
  const float delta = IsHorizontal ? pointer.x - dragstart_.x : dragstart_.y - pointer.y;
  const float step = delta / static_cast<float>(ItemCount()) / kDragDivisor * TouchScrollSensitivity;
  ScrollTo(scrollbarbeforedrag_ - step);
  // The origin moves along each frame, so `step` is the movement of one frame and can serve as the
  // throw velocity. It also lets a drag that turns back at an end of the list take effect at once.
  dragstart_ = pointer;
  scrollbarbeforedrag_ = ScrollingBar->Value();

  if (step != touchscrolllaststepsize_) momentumtimeout_ = kThrowTimeout;
  touchscrolllaststepsize_ = step;
  momentumtimeout_ -= Time::Delta();
}

void SimpleScroll::UpdateTouchScrollMomentum() {
  // Longer lists brake more gently: a slow-down speed of 0.3 gives 0.01 for 30 items.
  const float braking = TouchScrollMomentumSlowDownSpeed / static_cast<float>(ItemCount());
  touchscrollvelocity_ = MoveAtSpeed(touchscrollvelocity_, 0, braking);
  ScrollTo(ScrollingBar->Value() - touchscrollvelocity_);
}

}  // namespace kib
