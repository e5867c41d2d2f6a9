/*
 * Tests the seasonal extras: the hatching that comes before the round's summary, and the bunnies
 * that peek out of the windows. The hatching is fed through WinnersScene::SessionStats, a set of
 * texts that may hold odd or huge values, and it has to give way to the summary in every case
 * tested. Both parts are bound by time, so most checks set a limit in seconds.
 */
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/winners_scene.hpp"
#include "match/seasonal/bunbun_peeker.hpp"
#include "match/seasonal/easter_unlocker.hpp"
#include "net/scene_index.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

class Hatching : public ClientTest {
 protected:
  // Goes straight to the results scene without playing a round, so lobby, seats and stats are put
  // in place by hand before the scene is loaded.
  EasterUnlocker& Open(PropertyMap stats) {
    SignIn(*this);
    const TestTable table;
    GameScene::ApplyLobby(table.LobbyText());
    GameScene::ApplySeatList(table.SeatList());
    WinnersScene::SessionStats = std::move(stats);
    Stage::LoadScene(SceneIndex::kResults);
    RunUntil([] { return Stage::Find<EasterUnlocker>() != nullptr; });
    return *Stage::Find<EasterUnlocker>();
  }

  // While the hatching lasts there are no bars. Once it has removed itself, one bar for each of
  // the table's four seats is expected.
  void ExpectSummaryWithin(double seconds) {
    const WinnersScene& scene = *Stage::Find<WinnersScene>();
    EXPECT_TRUE(scene.SummaryBars.empty());
    RunUntil([&] { return !scene.EasterSummary; }, seconds);
    EXPECT_EQ(scene.SummaryBars.Count(), 4);
  }
};

TEST_F(Hatching, ALargeGainCountsInThreesAndOnlyBonusesCount) {
  // Of the extra entries, the counter with 10 gives the bonus line looked for below. "many" is not
  // a number and must not stop the count.
  const EasterUnlocker& unlocker = Open({{"HatchScoreBefore", "100"},
                                         {"HatchScoreNow", "400"},
                                         {"WonNothing", "50"},
                                         {"WINNER_OF_ROUND", "many"},
                                         {"HALL_RANDOMBONUS_COUNTER", "10"}});
  Run(2);
  EXPECT_TRUE(Shows("Lucky bonus +10"));
  EXPECT_FLOAT_EQ(unlocker.FillImage->FillAmount(), 112.0f / 800);
  ExpectSummaryWithin(1.2);
}

TEST_F(Hatching, TheGoalCutsTheBonusesShortAndShowsThePrize) {
  // The score already reaches 1000, so the huge bonus must not be counted out; the limits below
  // would be far exceeded.
  Open({{"HatchingIndex", "2"},
        {"HatchScoreBefore", "950"},
        {"HatchScoreNow", "1000"},
        {"HALL_RANDOMBONUS_COUNTER", "2000000000"},
        {"WINNER_OF_ROUND", "30"},
        {"WonCard", "3"}});
  RunUntilShown("Badge & sound", 2.2);
  RunUntilShown("New card back", 1.5);
  ExpectSummaryWithin(6.6);
}

TEST_F(Hatching, AnIndexWithoutAPictureStillEndsInTheSummary) {
  // No picture belongs to this index, and a bonus of 0 has nothing to show.
  Open({{"HatchingIndex", "2147483647"}, {"HALL_RANDOMBONUS_COUNTER", "0"}});
  ExpectSummaryWithin(2);
}

using Bunnies = ClientTest;

TEST_F(Bunnies, EachSpotHoldsOneAndGoesWithItsWindow) {
  const auto count = [] { return Stage::FindAll<BunbunPeeker>().size(); };
  StoreProfile();
  StartClient(*this);
  Run(1);
  EXPECT_EQ(count(), 1);
  for (int press = 0; press < 5; ++press) PressKey(Key{'A'});
  // One bunny was there and five more were called, yet there are three: a spot that is taken does
  // not get a second one.
  EXPECT_EQ(count(), 3);
  Run(10.5);
  EXPECT_EQ(count(), 0);

  Press("Play");
  Run(0.1);
  PressKey(Key{'A'});
  EXPECT_EQ(count(), 0);
}

TEST_F(Bunnies, DuckUnderThePointerAndComeOutAgain) {
  // Parks the pointer away from the spot, so that the bunny can come out first.
  MoveTo(Vec2{500, 0});
  BunbunPeeker::CreatePeeker({.t = MainCanvas(), .peekPosition = {0, 100}});
  const Node& bunny = Stage::Find<BunbunPeeker>()->GetNode();
  Run(0.8);
  MoveTo(bunny);
  Run(0.6);
  MoveTo(Vec2{500, 0});
  Run(0.5);
  // Half a second after the pointer has left, the bunny is still down at the given height of 100.
  // It comes out again later, 15 higher.
  EXPECT_NEAR(bunny.LocalPosition().y, 100, 0.5);
  Run(2.2);
  EXPECT_NEAR(bunny.LocalPosition().y, 115, 0.5);
}

}  // namespace
}  // namespace kib
