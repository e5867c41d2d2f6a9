/*
 * Makes lobbies for tests and brings the client to them. Lobby data reaches the client as messages
 * from the host, as in real play, while the menu is moved by calling its own methods. The helpers
 * that enter or browse lobbies reach the menu through `VokGame::instance`, so they need it to
 * exist.
 */
#include "tests/harness/sample_lobby.hpp"

#include <fmt/format.h>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/create_lobby_content.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/lobby_rules.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/avatars.hpp"
#include "services/courtains.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {

// Takes at most eight players, one for each name.
LobbyGameStamp SampleLobby(int players) {
  constexpr const char* kNames[] = {"Ann", "Theo", "Ivy", "Mila", "Oscar", "Bartholomew", "Zoe", "Kai"};
  LobbyGameStamp lobby{.UID = "lobby-1", .State = "InLobby", .MasterPlayerID = "ann-1001", .DirectCode = "k7Qp2"};
  lobby.Properties = LobbyRules::Defaults();
  for (int index = 0; index < players; ++index) {
    VokAccount& player = *lobby.Players.emplace_back(std::make_shared<VokAccount>());
    player.Id = 1001 + index;
    // The first player comes out as "ann-1001", which must match `MasterPlayerID` above.
    player.PlayerID = (index == 0 ? "ann-" : "guest-") + std::to_string(player.Id);
    player.NickName = kNames[index];
    player.IsBot = index == 2;
    // The third player is the bot; the others get odd numbers: 1, 3, 7, 9 and so on.
    player.Avatar = player.IsBot ? kBotAvatar : 1 + 2 * index;
    player.Connected = true;
    player.SetProperty("Team", std::to_string(index % 4));
  }
  return lobby;
}

void ReportLobby(Harness& game, const LobbyGameStamp& lobby) {
  game.Receive("GetMyRoomState", {true, lobby.Serialize(), lobby.CardPileChanged});
}

CreateLobbyContent& EnterLobby(Harness& game, const LobbyGameStamp& lobby) {
  MainMenu& menu = *VokGame::instance->mainMenu;
  Connection::instance->InRoom = true;
  menu.MainToLobby();
  // The second lets this change of screen play out before the next one starts.
  game.Run(1);
  menu.LobbiesToLobby();
  game.Run(1);
  ReportLobby(game, lobby);
  return *menu.CreateContent;
}

void ReturnToTheLobbyAfterAMatch(Harness& game) {
  const TestTable table;
  GameScene::ApplyLobby(table.LobbyText());
  GameScene::ApplySeatList(table.SeatList());
  GameScene::IsWatching = true;
  Courtains::ChangeScene(SceneIndex::kResults);
  game.RunUntilScene(SceneIndex::kResults);
  game.Run(1);

  // From here on, `Sent` shows only what the client sends on its way back.
  game.ClearSent();
  game.Receive("BackToLobby");
  game.RunUntilScene(SceneIndex::kMenu);
  game.Run(2);
}

Node& ScrollTo(CreateLobbyContent& screen, Node& row) {
  Node& content = *screen.contentTransform;
  // The distance from the row's centre to the viewport's. With the row at -300 and the viewport at
  // 0, the content moves by 300. Nothing here keeps it within the scroll range.
  const float way = screen.Scroll->Viewport().CanvasBounds().Center().y - row.CanvasBounds().Center().y;
  content.SetCanvasPosition(content.CanvasPosition() + Vec2{0, way});
  return row;
}

std::string CompactLobby(std::string_view uid, const std::vector<std::string>& names, std::string_view rest) {
  std::vector<std::string> players;
  // "Ann" becomes "QW5u\13", as "A" is 65 and 65 % 26 is 13. A name must not be empty, since its
  // first character is read.
  for (const std::string& name : names) players.push_back(fmt::format("{}\\{}", ToBase64(name), name.front() % 26));
  // The list of players is encoded once more, so its commas do not split the outer fields. `rest`
  // goes in as it is and may hold several fields.
  return ToBase64(fmt::format("{},{},1,{}", uid, ToBase64(Join(players, ",")), rest));
}

void BrowseLobbies(Harness& game, const std::vector<std::string>& entries) {
  VokGame::instance->mainMenu->LobbiesClicked();
  game.Run(1);
  ReportLobbyList(game, entries);
  game.Run(2);
}

void ReportLobbyList(Harness& game, const std::vector<std::string>& entries) {
  // The count comes first, then one line for each entry.
  RJMMessage reply = RJMMessage::Create("GetRoomListMini", {entries.size()});
  for (const std::string& entry : entries) reply.Append(entry);
  game.Receive(reply);
}

}  // namespace kib
