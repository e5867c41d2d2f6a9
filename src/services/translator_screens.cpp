#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"

namespace kib {

void Translator::ForceReloadLanguageUI() {
  // TODO(SoundSettingsWindow): on an open window, ApplyTranslations(), then RefreshLayout().
  Props::LoadAchievements();
  if (Stage::LoadedScene() != SceneIndex::kMenu) return;

  // TODO(QXMainMenu): GenerateButtons with the six main titles, if the list exists.
  // TODO(TopMenu): TranslateTopRowsCounters(), if the panel exists.
  // TODO(MainMenu): TranslateLayouts(), if the menu exists.
  // TODO(CreateLobbyContent): TranslateLayout(), if the screen exists.
  Connection::Send("GetGlobalStats");
  // TODO(MainMenu): rewrite LogoDescText for `content`: own lobby, count of lobbies, quick match, or the game's name.
  // TODO(SuggestionWindow): TranslateLayout(), if the window exists.
}

}  // namespace kib
