/*
 * Puts screens that are already open into the current language again. The options window is
 * refreshed in whichever scene is loaded. The rest needs the menu scene and a live `VokGame`, and
 * is skipped without them.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"

namespace kib {

void Translator::ForceReloadLanguageUI() {
  if (auto* options = Stage::Find<SoundSettingsWindow>()) {
    options->ApplyTranslations();
    options->RefreshLayout();
  }
  if (Stage::LoadedScene() != SceneIndex::kMenu || !VokGame::instance) return;
  Props::LoadAchievements();

  MainMenu& menu = *VokGame::instance->mainMenu;
  menu.MainMenuButtons->GenerateButtons(QXMainMenu::MainTitles());
  if (const auto& sidePanel = VokGame::instance->topMenu) sidePanel->TranslateTopRowsCounters();
  menu.TranslateLayouts();
  // The labels of the statistics are translated when a reply is shown, so a new reply is asked
  // for.
  Connection::Send("GetGlobalStats");
  menu.TranslateTitle();
  if (const auto& suggestions = VokGame::instance->SuggestionsWindow) suggestions->TranslateLayout();
}

}  // namespace kib
