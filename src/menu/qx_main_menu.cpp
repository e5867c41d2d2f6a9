/*
 * Creates the menu's buttons from a list of titles and keeps their look in step with the pointer.
 * Entering or pressing a button marks it and clears the others; releasing it passes its title on
 * to the MainMenu above.
 */
#include "menu/qx_main_menu.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "menu/main_menu.hpp"
#include "menu/qx_main_menu_button.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr std::size_t kLongList = 6;
constexpr float kShortHeight = 459;
constexpr float kLongHeight = 693;
constexpr float kHoverVolume = 0.1f;

}  // namespace

std::vector<std::string> QXMainMenu::MainTitles() {
  std::vector<std::string> titles;
  for (const char* key : {"TITLE_QUICKGAME", "TITLE_PLAY_ORRIMEL", "TITLE_OPTIONS", "TITLE_SHOP", "TITLE_ACHIEVEMENTS",
                          "TITLE_USERBARS"}) {
    titles.push_back(Translator::Get(key));
  }
  return titles;
}

void QXMainMenu::GenerateButtons(const std::vector<std::string>& titles) {
  DestroyButtons();
  for (const std::string& title : titles) Buttons.emplace_back(CreateButton(title));
  // The six main titles take the tall height of 693; five or fewer would get 459.
  FixHeight(*ScrollContent, titles.size() < kLongList ? kShortHeight : kLongHeight);
}

void QXMainMenu::DestroyButtons() {
  // Buttons is emptied before the first node goes, so nothing that runs meanwhile can meet a
  // destroyed entry through it.
  for (const auto& button : std::exchange(Buttons, {})) {
    button->SetActive(false);
    button->GetNode().Destroy();
  }
}

QXMainMenuButton& QXMainMenu::CreateButton(const std::string& title) {
  auto& button = ButtonTemplate.Instantiate<QXMainMenuButton>(*ScrollContent);
  button.Menu = this;
  button.Paint(title);
  return button;
}

void QXMainMenu::ButtonEnter(QXMainMenuButton& button) {
  SoundSystem::PlayBubbleSound(1, kHoverVolume);
  for (const auto& each : Buttons) each->ToggleActive(each == &button);
}

void QXMainMenu::ButtonLeave(QXMainMenuButton& button) { button.ToggleActive(false); }

void QXMainMenu::ButtonDown(QXMainMenuButton& button) {
  SoundSystem::PlayClickSound();
  for (const auto& each : Buttons) each->TogglePush(each == &button);
}

void QXMainMenu::ButtonUp(QXMainMenuButton& button) {
  button.TogglePush(false);
  // The displayed title is all that identifies the item, so a changed label text changes what
  // MainMenu receives. The menu's node has to sit below a MainMenu.
  GetNode().FindAbove<MainMenu>()->MainMenuItemClicked(button.ActiveText->Text());
}

}  // namespace kib
