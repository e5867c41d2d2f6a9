/*
 * Gives the menu tests a logged-in client and the tools to play its server. Player builds
 * accounts, LobbyText packs them into a serialized lobby, and EnterLobby delivers that as a
 * JoinRoom reply, after which tests read the outcome with Alert, TakeBox and IsLoading.
 */
#pragma once

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "services/windows/loading_window.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {

/// The logged-in menu, with the test in the server's place.
class MenuController : public ClientTest {
 protected:
  void SetUp() override { StartAtMenu(*this); }

  static VokGame& Game() { return *VokGame::instance; }
  static MainMenu& Menu() { return *Game().mainMenu; }
  // The strip keeps its last text, so this alone doesn't prove that an alert is visible or new.
  static std::string Alert() { return Menu().menuAlert->MessageText->Text(); }
  static bool IsLoading() {
    return std::ranges::any_of(Stage::FindAll<LoadingWindow>(), [](const auto* window) { return window->Opened; });
  }

  // Upper case, to match how labels show their text.
  template <class... Values>
  static std::string Text(std::string_view key, const Values&... values) {
    return ToUpper(Translator::Get(key, values...));
  }

  /// The text of the open box, which is then closed; empty without one.
  std::string TakeBox() {
    MessageBox* box = Stage::Find<MessageBox>();
    if (!box) return {};
    // Copied first, because the box is destroyed on the next line.
    const std::string text = box->Message->Text();
    box->Destroy();
    RunUntil([] { return !MessageBox::Exists(); });
    return text;
  }

  // The ID follows from the name: "Bob" gets "Bob-id".
  static AccountPtr Player(const std::string& name) {
    auto player = std::make_shared<VokAccount>();
    player->PlayerID = name + "-id";
    player->NickName = name;
    return player;
  }

  /// The first player is the master.
  static std::string LobbyText(std::vector<AccountPtr> players, const std::string& state = "InLobby") {
    LobbyGameStamp lobby;
    lobby.UID = "room-1";
    lobby.State = state;
    lobby.MasterPlayerID = players.front()->PlayerID;
    lobby.Players = std::move(players);
    lobby.Properties.Set("Friendly", "0");
    return lobby.Serialize();
  }

  void EnterLobby(std::vector<AccountPtr> players) {
    Receive("JoinRoom", {true, "room-1", LobbyText(std::move(players))});
    Run(1);
  }
};

}  // namespace kib
