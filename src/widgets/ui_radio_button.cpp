/*
 * Plays and reports clicks on a toggle and paints its state, but a click leaves `buttonChecked` as
 * it is until the owner calls `SetChecked`.
 */
#include "widgets/ui_radio_button.hpp"

#include "engine/ui/picture.hpp"
#include "services/sound_system.hpp"
#include "theme/palette.hpp"
#include "theme/switch_view.hpp"

namespace kib {
namespace {

constexpr float kUncheckPitch = 0.8f;
constexpr float kCheckPitch = 1.2f;

}  // namespace

void UIRadioButton::ButtonClicked() {
  // The pitch fits the state being asked for: a checked toggle sounds low.
  SoundSystem::PlayClickSound(buttonChecked ? kUncheckPitch : kCheckPitch);
  if (LobbyButton) ReportToLobby();
}

void UIRadioButton::SetChecked(bool checked) {
  buttonChecked = checked;
  UpdateLayout();
}

void UIRadioButton::UpdateLayout() {
  // A switch has no check box parts, so it must return before they are used.
  if (switchView) {
    switchView->On = buttonChecked;
    return;
  }
  face->SetColor(buttonChecked ? fillColor : Palette::White);
  checkMark->SetActive(buttonChecked);
  hollow->SetActive(!buttonChecked);
}

}  // namespace kib
