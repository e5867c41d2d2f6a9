#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "menu/vok_game.hpp"
#include "net/scene_index.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_player.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

struct Round {
  const char* name;
  /// The lobby's rules that are switched on, with spaces between them.
  const char* rules;
  int bots;

  friend void PrintTo(const Round& round, std::ostream* out) { *out << round.name; }
};

/// Ann plays a round against the stand-in's bots by pressing cards and buttons.
class RoundAgainstStandIn : public TableTest, public testing::WithParamInterface<Round> {
 protected:
  void OpenLobby() {
    RegisterAnn(*this);
    VokGame::instance->Menu_CreateGame();
    Run(3);
    for (const std::string& rule : SplitNonEmpty(GetParam().rules, ' ')) Connection::Send("PropertyChange", rule, 1);
    Connection::Send("PropertyChange", "TurnTime", 30);
    Connection::Send("PropertyChange", "OneWinner", 1);
    for (int bot = 0; bot < GetParam().bots; ++bot) Connection::Send("LobbyAddBot");
  }

  LocalHosts hosts{*this};
};

TEST_P(RoundAgainstStandIn, IsPlayedToItsEndWithEveryHandAsTheHostHasIt) {
  frameSeconds = 1.0f / 20;
  OpenLobby();
  TablePlayer ann(*this);
  VokGame::instance->SendStartRequest(false);
  ann.PlayRound([] { ExpectTableAsTheHostSays(); });
  EXPECT_GT(ann.Heard("PlayerWon"), 0);
  EXPECT_EQ(ann.Heard("PlaceFail"), 0);

  RunUntilScene(SceneIndex::kResults, 60);
  RunUntilShown("losses");
  RunUntilShown("starts in");
  RunUntil([] { return Stage::LoadedScene() != SceneIndex::kResults; }, 30);
  EXPECT_NE(Stage::LoadedScene(), SceneIndex::kReset);
  EXPECT_THAT(Sent("ExceptionReport"), testing::IsEmpty());
}

constexpr Round kRounds[] = {
    {"Plain", "", 1},
    {"TwoSided", "Flip FastPick", 2},
    {"SevenAndZeroWithBombs", "7n0 BombMode NumberShuffle", 3},
    {"DrawToMatch", "Draw2Match", 1},
    {"SpecialCards",
     "WildNumberShuffle WildWatcher WildBomb WildSteal WildDisarm WildUnited WildBlackHole WildSight WildFastPick", 5},
};

INSTANTIATE_TEST_SUITE_P(Rules, RoundAgainstStandIn, testing::ValuesIn(kRounds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kib
