#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "menu/main_menu.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"

namespace kib {

void Translator::ForceReloadLanguageUI() {
  // TODO(SoundSettingsWindow): on an open window, ApplyTranslations(), then RefreshLayout().
  Props::LoadAchievements();
  if (Stage::LoadedScene() != SceneIndex::kMenu || !VokGame::instance) return;

  MainMenu& menu = *VokGame::instance->mainMenu;
  menu.MainMenuButtons->GenerateButtons(QXMainMenu::MainTitles());
  // TODO(TopMenu): TranslateTopRowsCounters(), if the panel exists.
  menu.TranslateLayouts();
  Connection::Send("GetGlobalStats");
  menu.TranslateTitle();
  // TODO(SuggestionWindow): TranslateLayout(), if the window exists.
}

}  // namespace kib
