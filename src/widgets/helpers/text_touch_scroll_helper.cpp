/*
 * A primary press over the field starts a drag, which turns the field's interaction off and notes
 * the press point. While the press is held, `Step` moves the bar by the pointer's vertical
 * distance from that point. Release or hiding ends the drag and gives the field back.
 */
#include "widgets/helpers/text_touch_scroll_helper.hpp"

#include "base/math.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/text_input.hpp"
#include "widgets/helpers/scroll_bar_selection.hpp"

namespace kib {
namespace {

constexpr float kPixelsForWholeScroll = 2500;
constexpr float kTapReachInPixels = 10;

}  // namespace

void TextTouchScrollHelper::Step() {
  const Vec2 pointer = Input::PointerScreenPosition();
  if (Input::WasPressed(PointerButton::Primary) && mouseover_ && MayStartDrag()) {
    InputField->SetInteractable(false);
    dragstart_ = pointer;
    isdragging_ = true;
  }
  if (!isdragging_) return;

  if (Input::WasReleased(PointerButton::Primary)) {
    EndDrag();
    // Otherwise a text that is long enough to scroll could never be edited again.
    if (Distance(pointer, dragstart_) < kTapReachInPixels) InputField->Focus();
  } else {
    // The whole offset is added again at each frame, so a resting finger keeps scrolling: 25
    // pixels away moves the bar by 25 / 2500 = 0.01 a frame.
    ScrollingBar->SetValue(Clamp01(ScrollingBar->Value() + (pointer.y - dragstart_.y) / kPixelsForWholeScroll));
  }
}

void TextTouchScrollHelper::OnHidden() {
  mouseover_ = false;
  EndDrag();
}

bool TextTouchScrollHelper::MayStartDrag() const {
  return !Input::Selected() || (!IsScrollBarSelected() && ScrollingBar->HandleSize() < 1);
}

void TextTouchScrollHelper::EndDrag() {
  if (std::exchange(isdragging_, false) && InputField) InputField->SetInteractable(true);
}

}  // namespace kib
