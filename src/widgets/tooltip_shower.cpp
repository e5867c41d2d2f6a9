#include "widgets/tooltip_shower.hpp"

#include "engine/scene/input.hpp"
#include "services/phone_form.hpp"
#include "widgets/little_notify_window.hpp"
#include "widgets/tooltip_item.hpp"

namespace kib {

void TooltipShower::OnPointerEnter(const PointerEvent&) {
  if (!PhoneForm) {
    TooltipItem::Show(Caption, Description);
    return;
  }
  // A mouse that rests here enters again when the window over it goes, and that must not open the next one.
  if (explained_ && !Input::WasPressed(PointerButton::Primary)) return;
  explained_ = true;
  LittleNotifyWindow::Show(Caption, Description);
}

void TooltipShower::OnPointerExit(const PointerEvent&) {
  if (!PhoneForm) TooltipItem::Hide();
}

void TooltipShower::Step() {
  if (explained_) explained_ = GetNode().CanvasBounds().Contains(Input::PointerCanvasPosition());
}

}  // namespace kib
