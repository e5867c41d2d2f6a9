/*
 * Passes the menu's leave command to whatever the loaded scene offers for leaving; in other scenes
 * it does nothing.
 */
#include "engine/scene/stage.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "match/game_scene.hpp"
#include "match/results/winners_scene.hpp"
#include "net/scene_index.hpp"
#include "services/windows/esc_menu.hpp"

namespace kib {

void ESCMenu::LeaveScene() {
  switch (Stage::LoadedScene()) {
    case SceneIndex::kMatch:
      GameScene::instance->LeaveClicked();
      break;
    case SceneIndex::kResults:
      if (auto* results = Stage::Find<WinnersScene>()) results->CloseClicked();
      break;
    case SceneIndex::kMenu:
      // The menu scene has something to leave only while a tournament layout exists.
      if (TournamentLayout::last) TournamentLayout::last->LeaveClicked();
      break;
  }
}

}  // namespace kib
