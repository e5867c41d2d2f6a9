/*
 * Brings up the lobby a player is in, its windows and the quick-match screen. Enter starts at the
 * menu and joins a sample lobby; the entries then scroll, press or call the screen it returns.
 * Set-ups that take parameters come from ScrolledTo and QuickMatch, which return functions to be
 * run later, while the entries themselves are built as the program starts.
 */
#include "catalogue/props.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

CreateLobbyContent& Enter(Harness& game, const LobbyGameStamp& lobby) {
  StartAtMenu(game);
  return EnterLobby(game, lobby);
}

GallerySetUp ScrolledTo(float position) {
  // The position is copied, since the parameter is gone when the set-up runs.
  return [position](Harness& game) { Enter(game, SampleLobby(2)).Scroll->SetVerticalPosition(position); };
}

const GalleryEntry kLobby("lobby-own", [](Harness& game) { Enter(game, SampleLobby(3)); });
const GalleryEntry kAfterMatch("lobby-own-after-match", [](Harness& game) {
  StartAtMenu(game);
  ReturnToTheLobbyAfterAMatch(game);
  ReportLobby(game, SampleLobby(3));
  // The winner is asked for a rating on the way back.
  game.RunUntilShown("Not now");
  game.Press("Not now");
});
const GalleryEntry kReady("lobby-own-ready", [](Harness& game) {
  Enter(game, SampleLobby(1));
  VokGame::instance->mainMenu->ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("NEW_ROOM_CREATED"));
});
const GalleryEntry kRefused("lobby-own-refused", [](Harness& game) {
  Enter(game, SampleLobby(3));
  VokGame::instance->mainMenu->ShowAlert(Translator::Get("SETRULES_FAIL_NO_MASTER"));
});
const GalleryEntry kPin("lobby-own-pin", [](Harness& game) {
  Enter(game, SampleLobby(3));
  VokGame::instance->SetLobbyPassword();
});
const GalleryEntry kModes("lobby-modes", ScrolledTo(0.78f));
const GalleryEntry kSettings("lobby-settings", ScrolledTo(0.4f));
const GalleryEntry kRules("lobby-rules", ScrolledTo(0));

const GalleryEntry kTeams("lobby-teams", [](Harness& game) {
  LobbyGameStamp lobby = SampleLobby(7);
  // The stamp is changed before Enter takes it, so the screen opens with teams, a password and one
  // player away. The indices 1 and 5 need at least 6 of the 7 players.
  lobby.Properties.Set("TeamPlay", "1");
  lobby.Passworded = lobby.CardPileChanged = true;
  lobby.Password = "4821";
  lobby.Players[5]->Connected = false;
  CreateLobbyContent& screen = Enter(game, lobby);
  game.Run(5);
  screen.OnGameChat(lobby.Players[1]->PlayerID, "BYE!");
});

const GalleryEntry kTypedTags("lobby-bubble-typed-tags", [](Harness& game) {
  const LobbyGameStamp lobby = SampleLobby(3);
  CreateLobbyContent& screen = Enter(game, lobby);
  game.Run(5);
  // Holds a complete pair of tags and then a lone opening bracket that begins none.
  screen.OnGameChat(lobby.Players[1]->PlayerID, "<size=90>gg</size> <3");
  game.Run(1.2);
});

const GalleryEntry kSmall("lobby-presets-small", [](Harness& game) {
  Settings().SetInt("ScaleUpEnabled", 0);
  Enter(game, SampleLobby(1)).PresetsDropDown->SetActive(true);
});

const GalleryEntry kSpecialCards("lobby-special-cards", [](Harness& game) {
  Enter(game, SampleLobby(2)).OpenSpecialCards();
  game.Run(1);
  game.MoveTo(game.Target("WildBomb"));
});

const GalleryEntry kCardPile("lobby-card-pile", [](Harness& game) {
  // The card pile is opened first, so the second report of the lobby arrives while it is open.
  Enter(game, SampleLobby(2)).OpenCardPileClicked();
  ReportLobby(game, SampleLobby(2));
});

const GalleryEntry kIntroduction(
    "lobby-draw-to-match",
    [](Harness& game) {
      StartAtMenu(game);
      VokGame::instance->mainMenu->IntroduceNext();
    },
    3.3);

GallerySetUp QuickMatch(int seats, int players) {
  // The number of seats is set before the screen opens, and the players are reported a second
  // later: 4 and 2 leave two seats empty, 8 and 5 leave three.
  return [=](Harness& game) {
    StartAtMenu(game);
    Props::MaxMMPlayers = seats;
    VokGame::instance->mainMenu->MainToMatchmaking();
    game.Run(1);
    ReportLobby(game, SampleLobby(players));
  };
}

const GalleryEntry kQuickMatch("lobby-quick-match", QuickMatch(4, 2), 4);
const GalleryEntry kLargeQuickMatch("lobby-quick-match-large", QuickMatch(8, 5), 4);

}  // namespace
}  // namespace kib
