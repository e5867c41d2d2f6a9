#include <map>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "match/fast_pick_window.hpp"
#include "match/switch_with_window.hpp"
#include "match/turn_buttons.hpp"
#include "menu/vok_game.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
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

std::vector<std::string> Uids(const std::vector<CardPtr>& cards) {
  std::vector<std::string> uids;
  for (const CardPtr& card : cards) uids.push_back(card->UID);
  std::ranges::sort(uids);
  return uids;
}

/// Ann plays a round against the stand-in's bots by pressing cards and buttons.
class RoundAgainstStandIn : public TableTest, public testing::WithParamInterface<Round> {
 protected:
  void OpenLobby() {
    StartClient(*this);
    RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
    Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
    Connection::instance->NeedRegister = true;
    VokGame::instance->ProfileCreated();
    RunUntil([] { return Connection::instance->LoggedIn; });
    VokGame::instance->Menu_CreateGame();
    Run(3);
    for (const std::string& rule : SplitNonEmpty(GetParam().rules, ' ')) Connection::Send("PropertyChange", rule, 1);
    Connection::Send("PropertyChange", "TurnTime", 30);
    Connection::Send("PropertyChange", "OneWinner", 1);
    for (int bot = 0; bot < GetParam().bots; ++bot) Connection::Send("LobbyAddBot");
    Connection::instance->OnMessage.Add(*this, [this](const auto& event) { ++heard[event.Message.Command()]; });
  }

  static void ExpectTableAsTheHostSays() {
    for (const auto& [slot, seat] : Connection::PlayerSessions) {
      EXPECT_EQ(Uids(Hand(slot).GetCardList()), Uids(seat->Cards)) << "slot " << slot;
    }
    // Cards that were discarded with the top card are still fading above it.
    std::vector<Node*> laid = Scene().PlacedCardsTransform->Children();
    std::erase_if(laid, [](Node* node) { return node->Get<QXCard>().IsDestroying; });
    ASSERT_FALSE(laid.empty());
    EXPECT_EQ(laid.back()->Get<QXCard>().GetActualCardData().Type, Scene().TurnProgress.LastTableCard->Type);
  }

  void AnswerWindows() {
    if (Stage::Find<FastPickWindow>() || Stage::Find<SwitchWithWindow>()) {
      if (CanPress("Random")) Press("Random");
    } else if (Scene().TurnButtons->colorsVisible) {
      Press("Colors/Red");
    }
  }

  void TakeTurn() {
    const auto cards = Hand(Connection::MySessionSlot).GetCardList();
    const auto fitting =
        std::ranges::find_if(cards, [](const CardPtr& card) { return Scene().TurnProgress.ValidateTurn(card); });
    if (fitting == cards.end()) {
      Press(Scene().CardPileObject->GetNode());
    } else {
      if (cards.size() == 2) Press("VokButton");
      Press(Card((*fitting)->UID).GetNode());
    }
  }

  bool IsMyMove() const {
    return Scene().TurnButtons->turnsVisible && !Scene().IsInputBlocked() && CanPress("VokButton") &&
           !Scene().TurnButtons->colorsVisible && heard.at("StartFastPicking") == heard.at("StopFastPicking");
  }

  LocalHosts hosts{*this};
  std::map<std::string, int> heard{{"StartFastPicking", 0}, {"StopFastPicking", 0}};
};

TEST_P(RoundAgainstStandIn, IsPlayedToItsEndWithEveryHandAsTheHostHasIt) {
  constexpr int kLongestRoundSeconds = 1500;
  frameSeconds = 1.0f / 20;
  Settings().SetInt("DragEnabled", 0);
  OpenLobby();
  VokGame::instance->SendStartRequest(false);
  RunUntil([] { return GameScene::instance && GameScene::MatchInitialized; }, 90);

  int playedTurn = -1;
  for (int second = 0; second < kLongestRoundSeconds && !HasFailure(); ++second) {
    Run(1);
    if (heard["PlayerWon"] + heard["RoundEnd"] > 0) break;
    AnswerWindows();
    if (!IsMyMove()) continue;
    const int turn = heard["NextTurn"];
    Run(1);
    if (!IsMyMove() || turn != heard["NextTurn"] || heard["PlayerWon"] > 0) continue;
    if (std::exchange(playedTurn, turn) == turn) {
      Press("SkipTurnButton");
    } else {
      ExpectTableAsTheHostSays();
      TakeTurn();
    }
  }
  EXPECT_GT(heard["PlayerWon"], 0);
  EXPECT_EQ(heard["PlaceFail"], 0);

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
