/*
 * Checks the matchmaking screen: who sits in its seats, how its countdown runs and when it asks
 * for bots. The test reports rooms and sets the static countdown fields, then lets time pass and
 * reads the screen and the sent messages.
 */
#include "catalogue/props.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "platform/platform.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

class QuickMatchTest : public ClientTest {
 protected:
  void SetUp() override { StartAtMenu(*this); }

  MatchmakingScreen& Enter() {
    MainMenu& menu = *VokGame::instance->mainMenu;
    menu.MainToMatchmaking();
    Run(2);
    return *menu.matchmakingContent;
  }
};

TEST_F(QuickMatchTest, SeatsFollowTheRoomAndNotTheLobbyBeforeIt) {
  ReportLobby(*this, SampleLobby(2));
  // With three places the bar at index 3 is one too many and stays hidden.
  Props::MaxMMPlayers = 3;
  const MatchmakingScreen& screen = Enter();
  EXPECT_TRUE(Shows("(0/3)..."));
  EXPECT_FALSE(Shows("Theo"));
  EXPECT_FALSE(screen.PlayerBars[3]->IsActive());

  ReportLobby(*this, SampleLobby(2));
  RunUntilShown("(2/ 3)...");
  EXPECT_TRUE(Shows("Theo"));
  ReportLobby(*this, SampleLobby(1));
  RunUntilShown("(1/ 3)...");
  EXPECT_TRUE(screen.PlayerBars[1]->IsSearching);
}

TEST_F(QuickMatchTest, TheCountdownHasTwoDigitsRestartsAndGivesWayToTheClock) {
  Enter();
  for (const auto& [seconds, text] : {std::pair{12, "00:12"}, {1, "00:01"}}) {
    MatchmakingScreen::about2Start = true;
    MatchmakingScreen::about2StartSeconds = seconds;
    RunFrames(1);
    EXPECT_THAT(Texts(), testing::Contains(text));
  }
  RunUntilShown("00:00", 1.1);
  RunUntilShown("00:04", 2);
}

TEST_F(QuickMatchTest, BotsAreAskedForAtGrowingIntervals) {
  Settings().SetInt("MMAddBotDelay", 5);
  Enter();
  Run(2);
  EXPECT_EQ(Sent("AddBot").size(), 0);
  Run(3);
  EXPECT_THAT(Sent("AddBot"), testing::ElementsAre(Lines{"1"}));
  const int delay = Settings().GetInt("MMAddBotDelay");
  EXPECT_TRUE(delay >= 15 && delay <= 19) << delay;
  // The first request falls near second 5, and second 7 is now reached. With a delay of 15 the
  // next is due at 20: this run ends at 19, the one after it at 24.
  Run(delay - 3);
  EXPECT_EQ(Sent("AddBot").size(), 1);
  Run(5);
  EXPECT_EQ(Sent("AddBot").size(), 2);
}

}  // namespace
}  // namespace kib
