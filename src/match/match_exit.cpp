/*
 * Takes the player out of a match through calls on the connection, the settings and the scene
 * change; LeaveRoom ends in ReturnToMenu, so both share one way back.
 */
#include "match/match_exit.hpp"

#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib::MatchExit {

void ShowLeavingWindow(int timeoutSeconds) {
  Connection::ShowLoading(Translator::Get("ABANDONING_GAME_WAIT"), true, timeoutSeconds, [] {
    MessageBox::Show(Translator::Get("TITLE_ERROR"), Translator::Get("ABANDONING_GAME_ERR"),
                     Translator::Get("BTN_WHATEVER"));
  });
}

void ReturnToMenu() {
  // Stored before the scene change, so that the value is there for whatever loads next.
  Settings().SetInt(SettingKey::kForceLogin, 1);
  Courtains::ChangeSceneInTurn(SceneIndex::kReset);
}

void LeaveRoom() {
  Connection::HideLoading();
  // The connection may already be gone when the room is left.
  if (Connection::instance) Connection::instance->InRoom = false;
  ReturnToMenu();
}

}  // namespace kib::MatchExit
