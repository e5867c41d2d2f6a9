#include "menu/qx_main_menu_button.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/qx_main_menu.hpp"

namespace kib {
namespace {

constexpr float kPushedScale = 0.9f;
constexpr float kHighlightedScale = 1.1f;
constexpr float kScaleRate = 30;

}  // namespace

void QXMainMenuButton::Paint(const std::string& title) {
  ActiveText->SetText(title);
  InactiveText->SetText(title);
}

void QXMainMenuButton::ToggleActive(bool active) {
  ActiveObject->SetActive(active);
  InactiveText->SetActive(!active);
  if (active) ActiveObject->SetScale(kPushedScale);
  TogglePush(false);
}

void QXMainMenuButton::TogglePush(bool pushed) {
  ActualScale = pushed ? kPushedScale : ActiveObject->IsActive() ? kHighlightedScale : 1;
}

void QXMainMenuButton::Step() { ActiveObject->SetScale(Approach(ActiveObject->Scale().x, ActualScale, kScaleRate)); }

void QXMainMenuButton::OnPointerEnter(const PointerEvent&) {
  if (GetNode().FindAbove<MainMenu>()->content == MainMenu::kMainScreen) Menu->ButtonEnter(*this);
}

void QXMainMenuButton::OnPointerDown(const PointerEvent&) { Menu->ButtonDown(*this); }

void QXMainMenuButton::OnPointerUp(const PointerEvent&) { Menu->ButtonUp(*this); }

}  // namespace kib
