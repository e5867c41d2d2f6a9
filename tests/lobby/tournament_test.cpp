/*
 * Plays tournaments in two ways. The first tests act as the host themselves: they open a sample
 * bracket, feed it records of places, and check bars, bets, windows and the messages sent. The
 * later ones run a local host from a fixed seed, seat bots and play Ann's matches until the
 * bracket names a champion. Either way the bracket is reached through one static pointer, which is
 * empty once the bracket is left, so tests that come back from a match wait for it before they
 * look up a bar by stage and place.
 */
#include <climits>

#include <fmt/format.h>

#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "lobby/tournament/tournament_player_bar.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/sample_tournament.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_player.hpp"

namespace kib {
namespace {

using enum TournamentGroupRecordType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TournamentLayout& Screen() { return *TournamentLayout::last; }
// A position reads stage, x, place, both counted from 0, with the places of a stage running on
// across its groups. In a first stage with groups of 4 and 2, 0x5 is the second bar of the second
// group.
TournamentPlayerBar& Bar(std::string_view position) { return *Ref(Screen().GetBarFromPosition(position)); }

class TournamentTest : public ClientTest {
 protected:
  void SetUp() override { StartAtMenu(*this); }
  void Open() { OpenBracket(*this, SampleBracket({{4, 2}, {2}})); }
};

TEST_F(TournamentTest, PlacesRunAcrossGroupsAndOnlyANewBracketReplacesThem) {
  Open();
  EXPECT_THAT(Sent("GetTournamentSerializedData"), IsEmpty());
  EXPECT_THAT(Stage::FindAll<TournamentPlayerBar>(), SizeIs(8));
  // Inside the group of four a separator follows the second bar; the group of two, where 0x5 sits,
  // has its two bars and nothing else.
  EXPECT_EQ(Bar("0x1").GetNode().Parent().Child(2).Name(), "Separator");
  EXPECT_EQ(Bar("0x5").GetNode().Parent().ChildCount(), 2);
  Run(3.5);
  EXPECT_THAT(Sent("GetTournamentSerializedData"), ElementsAre(Lines{"Tr7kQ"}, Lines{"Tr7kQ"}));

  // The record for 7x7 has no bar in this bracket and must be ignored. Opening the same bracket
  // again keeps Bruno on 0x5, while a different one starts empty and takes new records.
  ReportPlaces(*this, {SamplePlace("0x5", 1, Created), SamplePlace("7x7", 2, Created)}, 9);
  Open();
  EXPECT_TRUE(Shows("Bruno"));
  OpenBracket(*this, SampleBracket({{2}}));
  EXPECT_FALSE(Shows("Bruno"));
  ReportPlaces(*this, {SamplePlace("0x1", 2, Created)});
  EXPECT_TRUE(Shows("Chiara"));
}

TEST_F(TournamentTest, TheHostsCountsAreBounded) {
  // Each of the thirty stages has a negative group and two of the largest int. Simply added, those
  // two would overflow an int, yet the bars stop at the two limits. The negative group gives no
  // bar, and 0x0 is still the first child.
  OpenBracket(*this, SampleBracket(std::vector(30, std::vector{-5, INT_MAX, INT_MAX})));
  EXPECT_THAT(Stage::FindAll<TournamentPlayerBar>(),
              SizeIs(TournamentLayout::kMostStages * TournamentLayout::kMostPerStage));
  EXPECT_EQ(Bar("0x0").GetNode().SiblingIndex(), 0);
}

TEST_F(TournamentTest, BarsNameTheLevelInTheGamesOwnWordsInAnyLanguage) {
  Translator::Texts["COUNTER_LEVEL"] = "NIVEL %1";
  Open();
  ReportPlaces(*this, {SamplePlace("0x0", 0, Playing, 20)});
  EXPECT_EQ(Bar("0x0").ProgressText->Text(), "LEVEL <b>2</b>");
}

TEST_F(TournamentTest, BarsShowTheirStateAndRedrawOnlyWhenItChanges) {
  Open();
  auto outOfRange = SamplePlace("0x2", 2, Playing);
  auto ahead = SamplePlace("0x3", 3, Playing);
  // The smallest int64 and a start one hour ahead give no sensible elapsed time; both are shown as
  // 00:00 instead of a negative or overflowing clock.
  outOfRange.StartedPlayingTime = INT64_MIN;
  ahead.StartedPlayingTime += kTicksPerHour;
  ReportPlaces(*this, {SamplePlace("0x0", 0, Playing, 20), SamplePlace("0x1", 1, Lost, 20), outOfRange, ahead});
  EXPECT_THAT(Bar("0x0").NotificationText->Text(), testing::ContainsRegex(R"(^PLAYING \(01:1[56] / 05:00\)$)"));
  for (const char* place : {"0x2", "0x3"}) EXPECT_EQ(Bar(place).NotificationText->Text(), "PLAYING (00:00 / 05:00)");
  EXPECT_EQ(Bar("0x0").ProgressText->Text(), "LEVEL <b>2</b>");
  EXPECT_FLOAT_EQ(Bar("0x0").ProgressFill->FillAmount(), 0.5f);
  EXPECT_EQ(Bar("0x1").BetCoin->GetNode().FindBelow<Label>()->Text(), "20");
  EXPECT_EQ(Bar("0x1").BetCoin->GetColor(), Screen().CoinColors[1]);

  // Another player takes the place but the state stays Playing, so the bar is not redrawn and
  // Hugo's name does not appear. The watch button still uses the newest record and asks for
  // room-8.
  auto moved = SamplePlace("0x0", 7, Playing);
  moved.PlayingRoomUID = "room-8";
  ReportPlaces(*this, {moved});
  EXPECT_FALSE(Shows("Hugo"));
  Press(*Bar("0x0").WatchButton);
  EXPECT_THAT(Sent("WatchRequest"), ElementsAre(Lines{"room-8"}));

  QXPlayerProfile::ProfileLoadOrigin = "Lobby";
  Press(*Bar("0x1").Avatar);
  EXPECT_EQ(QXPlayerProfile::ProfileLoadOrigin, "Menu");
}

TEST_F(TournamentTest, ABetStaysWithinTheCoinsUntilItIsConfirmedAndLeavingWarnsOfIt) {
  Connection::MyAccount->Properties.Set("Coins", "12");
  Receive("TournamentStarted", {"Tr7kQ", SampleBracket({{2}})});
  Receive("TournamentBettingStart");
  Run(4);
  EXPECT_EQ(Screen().BettingGroup->Alpha, 1);
  // With 12 coins the clicks send 0, 5, 10 and then 12, as the last step of 5 is cut to what is
  // there. After the host accepts 10 a further click sends nothing, hence four lines for five
  // clicks.
  for (const char* button : {"Less", "More", "More", "More"}) Press(button);
  Receive("TournamentBetAccepted", {10});
  Press("More");
  EXPECT_THAT(Sent("TournamentPlaceBet"), ElementsAre(Lines{"0"}, Lines{"5"}, Lines{"10"}, Lines{"12"}));
  EXPECT_EQ(Screen().ActualBetText->Text(), "10");
  EXPECT_TRUE(Shows("You lose 10 coins"));
  Receive("TournamentBettingStop");
  Run(3.2);
  EXPECT_FALSE(Screen().BettingGroup->IsActive());

  PressKey(Key::Escape);
  RunUntilShown("You will lose the 10 coins");
  Press("Yes");
  RunFrames(1);
  EXPECT_FALSE(TournamentLayout::last);
  EXPECT_THAT(Sent("TournamentAbandon"), SizeIs(1));
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(Lines{"0"}));
  // The test never answers the leave request, so the client has to report the failure by itself
  // after some seconds.
  RunUntilShown("Could not leave the match", 6);
}

TEST_F(TournamentTest, ABracketMadeAfreshWarnsOfTheBetTheHostHoldsForThisPlayer) {
  struct Case {
    int myBet;
    int othersBet;
    bool finished;
    const char* button;
    const char* caption;
    const char* message;
  };
  // The other player's 20 must not turn up in any text. The record with this player's id decides,
  // so a bet of 0 warns of the lost place and not of coins. Once the tournament is finished the
  // warning goes, even with 15 at stake.
  const Case cases[] = {
      {0, 20, false, "GIVE UP YOUR PLACE", "THE TOURNAMENT IS NOT OVER",
       "LEAVE THE TOURNAMENT? <COLOR=#DF5A70>THE TOURNAMENT IS NOT OVER</COLOR>"},
      {15, 20, false, "YOU LOSE 15 COINS", "THE TOURNAMENT IS NOT OVER",
       "LEAVE THE TOURNAMENT? <COLOR=#DF5A70>YOU WILL LOSE THE 15 COINS YOU BET.</COLOR>"},
      {15, 20, true, "BACK TO THE MAIN MENU", "LEAVE THE MATCH", "LEAVE THE TOURNAMENT?"},
  };
  for (const Case& each : cases) {
    Open();
    Run(1);
    EXPECT_EQ(Screen().LeaveButtonDescription->Text(), "") << "guessed before the host told";
    auto mine = SamplePlace("0x0", 0, Playing, each.myBet);
    mine.PlayerID = Connection::MyAccount->PlayerID;
    ReportPlaces(*this, {mine, SamplePlace("0x1", 1, Playing, each.othersBet)}, 0, each.finished);
    EXPECT_EQ(Screen().LeaveButtonDescription->Text(), each.button);
    PressKey(Key::Escape);
    RunUntilShown("Leave the tournament?");
    const auto& box = *Ref(Stage::Find<MessageBox>());
    EXPECT_EQ(box.Caption->Text(), each.caption);
    EXPECT_EQ(box.Message->Text(), each.message);
    EXPECT_TRUE(CanPress("Yes") && CanPress("No"));
    Press("Yes");
    RunFrames(1);
    Connection::HideLoading();
  }
}

TEST_F(TournamentTest, WhileBettingTheHostsRecordDoesNotOverrideTheClicks) {
  Receive("TournamentStarted", {"Tr7kQ", SampleBracket({{2}})});
  Receive("TournamentBettingStart");
  Run(4);
  Press("More");
  auto late = SamplePlace("0x0", 0, Created, 20);
  late.PlayerID = Connection::MyAccount->PlayerID;
  ReportPlaces(*this, {late});
  // Counted from the player's own 5, this makes 10; counted from the host's late 20 it would make
  // 25.
  Press("More");
  EXPECT_THAT(Sent("TournamentPlaceBet"), ElementsAre(Lines{"5"}, Lines{"10"}));
}

TEST_F(TournamentTest, WindowsOpenInFrontAndTheNoticeBlocksRejoining) {
  Open();
  Press("Menu");
  Run(1);
  ESCMenu& menu = *Ref(Stage::Find<ESCMenu>());
  EXPECT_TRUE(menu.GetNode().IsWithin(Screen().GetNode()));
  Press(menu.ButtonTexts.back()->GetNode());
  Press("No");
  Run(1);

  ReportPlaces(*this, {}, 0, false, true);
  Press("Rejoin");
  // The notice lies over the button, so the second press is swallowed and one check in all is
  // sent.
  Screen().ShowFullScreenNotify("1", "2", "3", true);
  Press("Rejoin");
  EXPECT_THAT(Sent("CheckGameAvaiability"), SizeIs(1));

  Connection::ShowLoading("Wait");
  Run(1);
  EXPECT_FALSE(CanPress("Rejoin"));
}

/// The seed decides the draw, the bots' bets and their cards.
template <std::uint64_t kSeed>
class HostedTournament : public ClientTest {
 protected:
  static int Coins() { return Connection::MyAccount->GetProperty("Coins", 0); }
  // Null until some bar carries the Winner state, so it serves as the test for the end of the
  // tournament as well as the way to the winner's bar.
  static TournamentPlayerBar* Champion() {
    for (auto* bar : Stage::FindAll<TournamentPlayerBar>()) {
      if (bar->Type == Winner) return bar;
    }
    return nullptr;
  }

  LocalHosts hosts{*this, kSeed};

  /// Ann's lobby with bots enough for that many players, up to the start.
  void StartWith(int players) {
    frameSeconds = 1.0f / 20;
    RegisterAnn(*this);
    Press("OK");
    VokGame::instance->Menu_CreateGame();
    RunUntilShown("Players: 1 of 8");
    Press("Understood");
    Connection::Send("PropertyChange", "Tournament", 1);
    // Starts at 1 because Ann fills the first seat: for four players it adds three bots.
    for (int bot = 1; bot < players; ++bot) Connection::Send("LobbyAddBot");
  }

  /// Every stage has exactly its number of places, and the last one has been played out.
  static void ExpectPlayedOut(const std::vector<int>& stages) {
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
      // Runs one place past the end on purpose: for a final of three in the second stage, 1x0 to
      // 1x2 must exist and 1x3 must not.
      for (int place = 0; place <= stages[stage]; ++place) {
        const auto* bar = Screen().GetBarFromPosition(fmt::format("{}x{}", stage, place));
        EXPECT_EQ(bar != nullptr, place < stages[stage]) << stage << "x" << place;
        if (bar && stage + 1 == std::ssize(stages)) EXPECT_TRUE(bar->Type == Winner || bar->Type == Lost);
      }
    }
    EXPECT_EQ(Champion()->StageIndex, std::ssize(stages) - 1);
  }

  void PlayRound() {
    // The device may ask for a review after a win.
    TablePlayer(*this).PlayRound([&] {
      if (CanPress("Not now")) Press("Not now");
    });
  }

  /// Plays Ann's matches until the bracket names a champion, and counts them.
  void PlayUntilChampion() {
    do {
      PlayRound();
      ++roundsPlayed;
      // The match replaces the bracket's scene, so the layout has to be back and hold its bars
      // before anyone looks for a champion. Then either the tournament is decided or the next
      // match is announced.
      RunUntil([] { return TournamentLayout::last && Screen().GetBarFromPosition("0x0"); }, 60);
      RunUntil([&] { return Champion() || Shows("Get ready"); }, 60);
    } while (!Champion());
  }

  int roundsPlayed = 0;
};

// With these seeds Ann wins every match, though the first test holds whoever wins.
using HostedTournamentTest = HostedTournament<36>;
using SixTournamentTest = HostedTournament<4>;
using EightTournamentTest = HostedTournament<14>;
/// Ann loses her first match, and Theo plays at another table.
using WatchedTournamentTest = HostedTournament<1>;

TEST_F(HostedTournamentTest, RunsFromBetToWinner) {
  StartWith(4);
  const int coinsBefore = Coins();
  VokGame::instance->SendStartRequest(false);

  RunUntilShown("Place your bet");
  Press("More");
  RunUntilShown("You lose 5 coins");
  RunUntilShown("First stage");
  PlayUntilChampion();

  int pot = 0;
  // Adds up the bets of the whole first stage. If Ann and two others bet 5 and one 10, the pot is
  // 25 and she must end at least 20 above her start. A lower bound leaves room for coins from
  // elsewhere.
  for (const char* place : {"0x0", "0x1", "0x2", "0x3"}) pot += Bar(place).LastRecord->BetValue;
  if (Champion()->LastRecord->DisplayName == "Ann") EXPECT_GE(Coins(), coinsBefore - 5 + pot);
  EXPECT_TRUE(Shows("Champion"));
  Run(2);
  if (CanPress("Not now")) Press("Not now");
  Press("Back to the main menu");
  Press("Yes");
  // Long enough for the failure notice to have come up if the leave request had gone unanswered;
  // the earlier test waits 6 seconds at most for it.
  Run(7);
  EXPECT_FALSE(TournamentLayout::last);
  EXPECT_FALSE(Shows("Could not leave"));
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

TEST_F(HostedTournamentTest, ABetIsStillWarnedOfOnTheBracketThatAMatchLeadsBackTo) {
  StartWith(4);
  const int coinsBefore = Coins();
  VokGame::instance->SendStartRequest(false);
  RunUntilShown("Place your bet");
  Press("More");
  Press("More");
  RunUntilShown("You lose 10 coins");
  RunUntil([] { return Stage::LoadedScene() == SceneIndex::kMatch; }, 60);
  Run(3);
  GameScene::instance->LeaveClicked();
  Press("Yes");

  // This bracket is made after the match and nobody has placed a bet on it, so its warning depends
  // on the host's record of the 10 coins.
  RunUntil([] { return TournamentLayout::last && Screen().GetBarFromPosition("0x0"); }, 60);
  Run(3);
  EXPECT_EQ(Screen().LeaveButtonDescription->Text(), "YOU LOSE 10 COINS");
  PressKey(Key::Escape);
  RunUntilShown("Leave the tournament?");
  const auto& box = *Ref(Stage::Find<MessageBox>());
  EXPECT_EQ(box.Caption->Text(), "THE TOURNAMENT IS NOT OVER");
  EXPECT_EQ(box.Message->Text(), "LEAVE THE TOURNAMENT? <COLOR=#DF5A70>YOU WILL LOSE THE 10 COINS YOU BET.</COLOR>");
  Press("Yes");
  Run(7);
  EXPECT_FALSE(TournamentLayout::last);
  EXPECT_EQ(Coins(), coinsBefore - 10);
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

TEST_F(SixTournamentTest, PlayPairsAndThenAFinalOfThree) {
  StartWith(6);
  VokGame::instance->SendStartRequest(false);
  RunUntilShown("Place your bet");
  RunUntilShown("First stage");
  PlayUntilChampion();
  // Six players make three pairs, whose winners meet in a single final, so Ann plays two rounds.
  ExpectPlayedOut({6, 3});
  EXPECT_EQ(roundsPlayed, 2);
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

TEST_F(EightTournamentTest, PlayThreeRoundsOfPairs) {
  StartWith(8);
  RunUntilShown("Players: 8 of 8");
  VokGame::instance->SendStartRequest(false);
  RunUntilShown("Place your bet");
  RunUntilShown("First stage");
  PlayUntilChampion();
  ExpectPlayedOut({8, 4, 2});
  EXPECT_EQ(roundsPlayed, 3);
  EXPECT_EQ(Champion()->LastRecord->PlayerID, Connection::MyAccount->PlayerID);
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

TEST_F(EightTournamentTest, ALostLinkLeadsBackToTheMatchOrToTheBracketsRejoin) {
  StartWith(8);
  VokGame::instance->SendStartRequest(false);
  RunUntilShown("First stage");
  RunUntil([] { return Stage::LoadedScene() == SceneIndex::kMatch; }, 60);
  TablePlayer(*this).PlayFor(6);
  hosts.CutSocket();
  // Gives the client a moment to notice the cut. Without it the wait below could be met at once by
  // the state from before.
  Run(1);
  RunUntil([] { return Connection::instance->LoggedIn && !Connection::instance->Reconnecting; }, 30);
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMatch);
  PlayRound();

  // The match of the second stage begins without her.
  RunUntilShown("Get ready", 60);
  hosts.CutSocket();
  RunUntilShown("Rejoin", 60);
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  Press("Rejoin");
  RunUntil([] { return Stage::LoadedScene() == SceneIndex::kMatch; }, 30);
  PlayUntilChampion();
  ExpectPlayedOut({8, 4, 2});
  // The cuts themselves are recorded as socket errors; any other error fails the test.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("WebSocketMiniClient_OnError")));
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

TEST_F(WatchedTournamentTest, AKnockedOutPlayerWatchesAnotherMatchAndReturnsToTheBracket) {
  frameSeconds = 1.0f / 20;
  RegisterAnn(*this);
  Press("OK");
  OtherPlayer theo(hosts, "Theo");
  theo.Send("CreateRoom");
  for (const char* rule : {"Tournament", "CanWatch"}) theo.Send("PropertyChange", {rule, "1"});
  VokGame::instance->mainMenu->LobbiesClicked();
  RunUntilShown("Theo");
  Run(1);
  Press("Join");
  RunUntilShown("Players: 2 of 8");
  for (int bot = 0; bot < 6; ++bot) theo.Send("LobbyAddBot", {"0"});
  RunUntilShown("Players: 8 of 8");
  // He sits at his table and lets his turns run out.
  FrameBegins.Add(theo, [&theo](float) {
    // Swapping the inbox for an empty one handles each message once and gives the loop its own
    // list, even if an answer to what is sent arrives meanwhile.
    for (const RJMMessage& message : std::exchange(theo.inbox, {})) {
      if (message.Command() == "TournamentGameStarted") theo.Send("ScreenChanged", {"Game"});
      theo.Send("ScreenChanged", {"GamePlaying"});
    }
  });
  theo.Send("StartGame", {false});
  // Theo never looks at the bracket, so the host waits for him as long as it will.
  RunUntilShown("First stage", 120);
  PlayRound();

  const auto theosBar = [] {
    for (auto* bar : Stage::FindAll<TournamentPlayerBar>()) {
      if (bar->LastRecord && bar->LastRecord->DisplayName == "Theo" && bar->Type == Playing) return bar;
    }
    // A bare nullptr would have a type of its own, and the lambda's two returns must agree on one.
    return static_cast<TournamentPlayerBar*>(nullptr);
  };
  RunUntil([&] { return TournamentLayout::last && theosBar(); }, 60);
  RunUntil([&] { return theosBar()->WatchButton->IsActiveInScene(); }, 10);
  const std::string table = theosBar()->LastRecord->PlayingRoomUID;
  Press(*theosBar()->WatchButton);
  EXPECT_THAT(Sent("WatchRequest"), ElementsAre(Lines{table}));
  RunUntil([] { return Stage::LoadedScene() == SceneIndex::kMatch && GameScene::IsWatching; }, 30);
  Run(3);
  // Theo gives up, which ends the match that she watches.
  theo.Send("TournamentAbandon");
  RunUntil([] { return TournamentLayout::last && Champion(); }, 120);
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  ExpectPlayedOut({8, 4, 2});
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

}  // namespace
}  // namespace kib
