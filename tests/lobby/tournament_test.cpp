#include <climits>

#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "lobby/tournament/tournament_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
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
  EXPECT_EQ(Bar("0x1").GetNode().Parent().Child(2).Name(), "Separator");
  EXPECT_EQ(Bar("0x5").GetNode().Parent().ChildCount(), 2);
  Run(3.5);
  EXPECT_THAT(Sent("GetTournamentSerializedData"), ElementsAre(Lines{"Tr7kQ"}, Lines{"Tr7kQ"}));

  ReportPlaces(*this, {SamplePlace("0x5", 1, Created), SamplePlace("7x7", 2, Created)}, 9);
  Open();
  EXPECT_TRUE(Shows("Bruno"));
  OpenBracket(*this, SampleBracket({{2}}));
  EXPECT_FALSE(Shows("Bruno"));
  ReportPlaces(*this, {SamplePlace("0x1", 2, Created)});
  EXPECT_TRUE(Shows("Chiara"));
}

TEST_F(TournamentTest, TheHostsCountsAreBounded) {
  OpenBracket(*this, SampleBracket(std::vector(30, std::vector{-5, INT_MAX, INT_MAX})));
  EXPECT_THAT(Stage::FindAll<TournamentPlayerBar>(),
              SizeIs(TournamentLayout::kMostStages * TournamentLayout::kMostPerStage));
  EXPECT_EQ(Bar("0x0").GetNode().SiblingIndex(), 0);
}

TEST_F(TournamentTest, BarsNameTheLevelInThePlayersLanguage) {
  Translator::Texts["COUNTER_LEVEL"] = "NIVEL %1";
  Open();
  ReportPlaces(*this, {SamplePlace("0x0", 0, Playing, 20)});
  EXPECT_EQ(Bar("0x0").ProgressText->Text(), "NIVEL <b>2</b>");
}

TEST_F(TournamentTest, BarsShowTheirStateAndRedrawOnlyWhenItChanges) {
  Open();
  auto outOfRange = SamplePlace("0x2", 2, Playing);
  auto ahead = SamplePlace("0x3", 3, Playing);
  outOfRange.StartedPlayingTime = INT64_MIN;
  ahead.StartedPlayingTime += kTicksPerHour;
  ReportPlaces(*this, {SamplePlace("0x0", 0, Playing, 20), SamplePlace("0x1", 1, Lost, 20), outOfRange, ahead});
  EXPECT_THAT(Bar("0x0").NotificationText->Text(), testing::ContainsRegex(R"(^PLAYING \(01:1[56] / 05:00\)$)"));
  for (const char* place : {"0x2", "0x3"}) EXPECT_EQ(Bar(place).NotificationText->Text(), "PLAYING (00:00 / 05:00)");
  EXPECT_EQ(Bar("0x0").ProgressText->Text(), "LEVEL <b>2</b>");
  EXPECT_FLOAT_EQ(Bar("0x0").ProgressFill->FillAmount(), 0.5f);
  EXPECT_EQ(Bar("0x1").BetCoin->GetNode().FindBelow<Label>()->Text(), "20");
  EXPECT_EQ(Bar("0x1").BetCoin->GetColor(), Screen().CoinColors[1]);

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
  RunUntilShown("Could not leave the match", 6);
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
  Screen().ShowFullScreenNotify("1", "2", "3", true);
  Press("Rejoin");
  EXPECT_THAT(Sent("CheckGameAvaiability"), SizeIs(1));

  Connection::ShowLoading("Wait");
  Run(1);
  EXPECT_FALSE(CanPress("Rejoin"));
}

class HostedTournamentTest : public ClientTest {
 protected:
  static int Coins() { return Connection::MyAccount->GetProperty("Coins", 0); }
  static TournamentPlayerBar* Champion() {
    for (auto* bar : Stage::FindAll<TournamentPlayerBar>()) {
      if (bar->Type == Winner) return bar;
    }
    return nullptr;
  }

  /// Ann reaches the final and wins it with this one, though the test holds whoever wins.
  static constexpr int kSeed = 29;
  LocalHosts hosts{*this, kSeed};
};

TEST_F(HostedTournamentTest, RunsFromBetToWinner) {
  frameSeconds = 1.0f / 20;
  RegisterAnn(*this);
  Press("OK");
  VokGame::instance->Menu_CreateGame();
  RunUntilShown("Players: 1 of 8");
  Press("Understood");
  Connection::Send("PropertyChange", "Tournament", 1);
  for (int bot = 0; bot < 3; ++bot) Connection::Send("LobbyAddBot");
  const int coinsBefore = Coins();
  VokGame::instance->SendStartRequest(false);

  RunUntilShown("Place your bet");
  Press("More");
  RunUntilShown("You lose 5 coins");
  RunUntilShown("First stage");
  do {
    TablePlayer(*this).PlayRound();
    RunUntil([] { return TournamentLayout::last && Screen().GetBarFromPosition("0x0"); }, 60);
    RunUntil([&] { return Champion() || Shows("Get ready"); }, 60);
  } while (!Champion());

  int pot = 0;
  for (const char* place : {"0x0", "0x1", "0x2", "0x3"}) pot += Bar(place).LastRecord->BetValue;
  if (Champion()->LastRecord->DisplayName == "Ann") EXPECT_GE(Coins(), coinsBefore - 5 + pot);
  EXPECT_TRUE(Shows("Champion"));
  Run(2);
  if (CanPress("Not now")) Press("Not now");
  Press("Back to the main menu");
  Press("Yes");
  Run(7);
  EXPECT_FALSE(TournamentLayout::last);
  EXPECT_FALSE(Shows("Could not leave"));
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  EXPECT_THAT(Sent("ExceptionReport"), IsEmpty());
}

}  // namespace
}  // namespace kib
