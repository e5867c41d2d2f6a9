#include "catalogue/props.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "lobby/presets_window.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "standin/host/world.hpp"
#include "table/qx_card_holder.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

/// The screens against the stand-in.
class HostedLobbyTest : public ClientTest {
 protected:
  void SetUp() override {
    RegisterAnn(*this);
    Press("OK");
    Run(2);
  }

  // The first second gives the window that asks for the text time to open before the typing
  // starts.
  void Submit(const std::string& text) {
    Run(1);
    Type(text);
    PressKey(Key::Enter);
  }

  // Built before `SetUp` runs, so the hosts are there when Ann is registered.
  LocalHosts hosts{*this};
};

TEST_F(HostedLobbyTest, ALobbyIsCreatedTunedAndStarted) {
  VokGame::instance->Menu_CreateGame();
  RunUntilShown("Players: 1 of 8");
  Press("Understood");
  Run(2);
  CreateLobbyContent& screen = *CreateLobbyContent::o;
  // Rules are kept as text, so a number is compared as "480" and a switch as "0" or "1".
  const auto untilRule = [this](std::string_view key, std::string_view value) {
    RunUntil([&] { return Connection::MyLobby->Properties.GetOr(key) == value; });
  };

  Press("Add a bot");
  RunUntilShown("Players: 2 of 8");
  // A copy, as the lobby's own code is about to be replaced.
  const std::string code = Connection::MyLobby->DirectCode;
  Press("NewCode");
  RunUntil([&] { return Connection::MyLobby->DirectCode != code; });

  Press("Set password");
  Run(1);
  Type("4821");
  VokGame::instance->PasswordSubmit();
  RunUntil([&] { return screen.PasswordText->IsActive(); });
  EXPECT_EQ(screen.PasswordText->Text(), "4821");
  Run(1);

  Press(ScrollTo(screen, screen.propsTransform->Child("TeamPlay")));
  RunUntil([&] { return screen.PlayerBars[1]->SwitchTeamPanel->IsActive(); });
  // One press on the slider sets a value, here 480.
  Press(ScrollTo(screen, screen.Sliders[CreateLobbyContent::kRoundTime]->GetNode()));
  untilRule("RoundTime", "480");

  screen.OpenCardPileClicked();
  RunUntilShown("72 cards");
  // The press takes the zeros from their usual 1 to 5, which gives the reset below something to
  // undo.
  Press("CardPile_Zeros/Slider");
  untilRule("CardPile_Zeros", "5");
  PressKey(Key::Escape);
  Press("CardPileAlert");
  Run(1);
  // The button is looked up by its translated text, through the same key as the game uses.
  Press(Translator::Get("BTN_RESET_CARDPILE"));
  untilRule("CardPile_Zeros", "1");
  // TeamPlay is a switch: the first press turned it on, and this one turns it off.
  Press(ScrollTo(screen, screen.propsTransform->Child("TeamPlay")));
  untilRule("TeamPlay", "0");

  Press("Start");
  // The test ends as the scene begins to change; the match itself is not awaited.
  RunUntil([] { return Courtains::ChangingScene; });
}

TEST_F(HostedLobbyTest, ALobbyWithAPasswordIsFoundJoinedAndPlayedByItsRules) {
  // Theo sets his password and rules before Ann opens the list, so what she sees comes from the
  // state of the lobby and not from changes that reach her later.
  OtherPlayer theo(hosts, "Theo");
  theo.Send("CreateRoom");
  theo.Send("SetPassword", {true, "4821"});
  theo.Send("PropertyChange", {"BombMode", "1"});
  theo.Send("PropertyChange", {"CardCount", "9"});

  VokGame::instance->mainMenu->LobbiesClicked();
  RunUntilShown("Theo");
  Run(1);
  EXPECT_TRUE(CanPress("BombMode"));
  Press("Join");
  // The wrong password must be refused without spoiling a second try from the same row.
  Submit("1111");
  RunUntilShown(Translator::Get("CANT_QUEUE_BAD_PASS"));
  Press("Got it");
  Run(1);
  Press("Join");
  Submit("4821");
  RunUntilShown("Players: 2 of 8");
  Run(2);

  const CreateLobbyContent& screen = *CreateLobbyContent::o;
  EXPECT_EQ(screen.PasswordText->Text(), "4821");
  EXPECT_EQ(screen.Sliders[CreateLobbyContent::kCardCount]->slider->Value(), 9);
  EXPECT_TRUE(screen.propsTransform->Child("BombMode").FindBelow<UIRadioButton>()->buttonChecked);

  theo.Send("StartGame", {false});
  // Theo has no screen that could report itself, so the test sends the report for him.
  theo.Send("ScreenChanged", {"Game"});
  RunUntilScene(SceneIndex::kMatch);
  RunUntil([] { return GameScene::MatchInitialized; }, 30);
  // Nine is the CardCount that Theo set, so the rule has reached the cards that were dealt.
  EXPECT_EQ(GameScene::HolderAt(Connection::MySessionSlot)->CardCount(), 9);
}

TEST_F(HostedLobbyTest, APresetIsSavedRenamedAndLoaded) {
  VokGame::instance->Menu_CreateGame();
  Press("Understood");
  Run(2);
  CreateLobbyContent& screen = *CreateLobbyContent::o;
  // The press flips the switch whatever `on` says; `on` is just the state to wait for. Calls must
  // therefore alternate, beginning with true.
  const auto switchBombs = [&](bool on) {
    Press(ScrollTo(screen, screen.propsTransform->Child("BombMode")));
    RunUntil([on] { return Connection::MyLobby->IsOn("BombMode") == on; });
  };

  switchBombs(true);
  screen.SavePresetClicked();
  Submit("Bombs");
  RunUntilShown("Saved the preset Bombs");
  Run(1);
  // Turned off after saving, so that loading the preset has a visible effect.
  switchBombs(false);

  screen.LoadPresetClicked();
  Run(1);
  EXPECT_EQ(screen.PresetsTuneWindow->Scroll->Content->ChildCount(), 1);
  Press("Rename");
  Press("Yes");
  Submit("Fireworks");
  // Finding the preset by its new name also shows that the renaming worked.
  Press("Fireworks");
  Press("Yes");
  RunUntilShown("Loaded the preset Fireworks");
  RunUntil([] { return Connection::MyLobby->IsOn("BombMode"); });
  RunUntil([&] { return !screen.PresetsTuneWindow->IsActive(); });
}

TEST_F(HostedLobbyTest, AQuickMatchFillsAndCountsDown) {
  VokGame::instance->StartMatchmaking();
  RunUntilShown("(1/ ");
  // The long limit leaves time for the other places to fill.
  RunUntilShown("about to start", 180);
  const MatchmakingScreen& screen = *VokGame::instance->mainMenu->matchmakingContent;
  // The index of the last bar, so an account there means that the last place is taken.
  RunUntil([&] { return screen.PlayerBars[Props::MaxMMPlayers - 1]->Account != nullptr; }, 4);
  RunUntil([] { return Courtains::ChangingScene; });
}

TEST_F(HostedLobbyTest, TheRulesOfTheLastLobbyComeBackFromThePresetsMenu) {
  VokGame::instance->Menu_CreateGame();
  Press("Understood");
  Run(2);
  CreateLobbyContent& screen = *CreateLobbyContent::o;
  const auto useLastRules = [&] {
    Press("Presets");
    Run(1);
    // This notice does not come up each time, so it is pressed only where it is shown.
    if (CanPress("Understood")) Press("Understood");
    Press("Use my last rules");
  };
  // No earlier lobby has left any rules yet, so the first try must end in the message.
  useLastRules();
  RunUntilShown("Could not load the rules of your last lobby");
  Press("Got it");
  Run(1);

  Press(ScrollTo(screen, screen.propsTransform->Child("BombMode")));
  RunUntil([] { return Connection::MyLobby->IsOn("BombMode"); });
  VokGame::instance->mainMenu->LobbyToMain();
  // The old room must be left before a new lobby is made.
  RunUntil([] { return !Connection::instance->InRoom; });
  Run(2);
  VokGame::instance->Menu_CreateGame();
  RunUntilShown("Players: 1 of 8");
  Run(2);
  // The new lobby starts without bombs, which proves that the rule seen below was brought back and
  // not just kept.
  EXPECT_FALSE(Connection::MyLobby->IsOn("BombMode"));
  useLastRules();
  RunUntilShown("The rules of your last lobby are back.");
  RunUntil([] { return Connection::MyLobby->IsOn("BombMode"); });
}

TEST_F(HostedLobbyTest, TheCardPileWindowWaitsForTheUsualPileToComeBack) {
  VokGame::instance->Menu_CreateGame();
  Press("Understood");
  Run(2);
  CreateLobbyContent& screen = *CreateLobbyContent::o;
  screen.OpenCardPileClicked();
  RunUntilShown("72 cards");
  Press("CardPile_Zeros/Slider");
  // The pile must have reached 5 first; only then does the later 1 show that it came back.
  RunUntil([] { return Connection::MyLobby->Properties.GetOr("CardPile_Zeros") == "5"; });
  Run(1);

  Press("Back to the usual pile");
  // Checked without running the client in between: the spinner must appear with the press, before
  // the host can answer.
  EXPECT_TRUE(screen.CardTuneWindow->Spinner->IsActive());
  RunUntil([] { return Connection::MyLobby->Properties.GetOr("CardPile_Zeros") == "1"; });
  RunUntil([&] { return !screen.CardTuneWindow->Spinner->IsActive(); }, 3);
  RunUntilShown("72 cards");
}

TEST_F(HostedLobbyTest, AfterALostConnectionTheLobbyIsTakenUpAgain) {
  VokGame::instance->Menu_CreateGame();
  Press("Understood");
  Run(2);
  const std::string lobby = Connection::MyLobby->UID;
  // Forgets earlier messages, so that the counts below cover just the time after the cut.
  ClearSent();
  hosts.CutSocket();
  // The loss has to be noticed first, or the next wait would be met at once by the old login.
  RunUntil([] { return !Connection::instance->LoggedIn; });
  RunUntil([] { return Connection::instance->LoggedIn; }, 30);
  // The cut is expected to cause exactly one error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("OnError")));
  RunUntil([this] { return !Sent("ReconnectToLobby").empty(); });
  EXPECT_THAT(Sent("CheckGameAvaiability"), testing::SizeIs(1));
  Run(3);
  EXPECT_EQ(VokGame::instance->mainMenu->content, MainMenu::kOwnLobby);
  EXPECT_EQ(Connection::MyLobby->UID, lobby);
  EXPECT_TRUE(Connection::ImMaster());
  // The lobby must still obey its master, and not merely look the same.
  Press("Add a bot");
  RunUntilShown("Players: 2 of 8");
}

TEST_F(HostedLobbyTest, AFriendlyLobbyIsMarkedAndStillLetsItsMasterKickABot) {
  VokGame::instance->Menu_CreateGame();
  Press("Understood");
  Run(2);
  Press("Friendly");
  RunUntilShown("you need 3000 XP to mark one");
  Press("Got it");
  Run(1);
  EXPECT_FALSE(Connection::MyLobby->IsOn("Friendly"));

  // The XP is raised on both sides, in the host's accounts and in the client's own copy, so that
  // the two agree on the 3000 that the mark needs.
  for (standin::Player* player : hosts.standIn.Inside().accounts.Online()) player->Store("XP", 3000);
  Connection::MyAccount->SetProperty("XP", "3000");
  Press("Friendly");
  Press("Mark it");
  RunUntilShown("The lobby is now friendly.");
  RunUntil([] { return Connection::MyLobby->IsOn("Friendly"); });

  Press("Add a bot");
  RunUntilShown("Players: 2 of 8");
  Run(1);
  Press("Slot1/Menu");
  Run(0.5);
  Press("Kick");
  RunUntilShown("Players: 1 of 8");
  // The kick must go through without a question or a refusal left on the screen.
  EXPECT_FALSE(MessageBox::Exists());
}

}  // namespace
}  // namespace kib
