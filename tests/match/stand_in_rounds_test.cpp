#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "menu/vok_game.hpp"
#include "model/lobby_rules.hpp"
#include "net/scene_index.hpp"
#include "standin/host/world.hpp"
#include "standin/rules/game.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_player.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

/// The lists have spaces between their words.
struct Lobby {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  int bots;
  /// "Key" switches a rule on, and "Key=3" gives it a value.
  const char* rules;
  /// The messages that must have come, and the types of card that must have been laid.
  const char* mustSee;
  // The results of each round must list exactly this many. Two bots and Ann playing on to the last
  // player give 2.
  int winnersOfRound = 1;

  // GoogleTest finds this by its name and prints the lobby's name instead of its raw bytes.
  friend void PrintTo(const Lobby& lobby, std::ostream* out) { *out << lobby.name; }
};

// Sent ahead of the lobby's own rules, so a later word with the same key wins: "OneWinner=0"
// undoes OneWinner here, and "CardCount=2" replaces the 4.
constexpr char kShortMatch[] = "WinScore=50 CardCount=4 TurnTime=30 OneWinner WildDouble=0 WildFind0=0 WildSwitch=0";
// The deals decide when a wanted card turns up. This bounds the wait, after which the words still
// missing fail the test.
constexpr int kMostMatches = 8;
/// The client renumbers one card a frame, while play goes on.
constexpr double kRenumberingSeconds = 4;

/// Ann plays against the stand-in's bots by pressing cards and buttons. KIB_TEST_SEED gives other deals.
class MatchAgainstStandIn : public TableTest, public testing::WithParamInterface<Lobby> {
 protected:
  void SetUp() override {
    frameSeconds = 1.0f / 20;
    // Ahead of the host, which answers a move at once.
    platform.fakeSocket.MessageSent.Add(*this, [this](const std::string& text) { BeforeHostReads(RJMMessage(text)); });
    const char* seed = std::getenv("KIB_TEST_SEED");
    // An unset or unreadable seed falls back to 1, so a plain run asks for the same seed each
    // time.
    hosts_.emplace(*this, TryParseInt(seed ? seed : "").value_or(1));
    FrameBegins.Add(*this, [this](float) {
      // Types of card and names of messages go into the same set, so a word of mustSee is met by
      // either. The top card is sampled once a frame.
      if (const standin::Game* round = HostsRound()) seen_.insert(ToString(round->Top().Type));
    });
    RegisterAnn(*this);
    Connection::instance->OnMessage.Add(*this, [this](const auto& event) {
      seen_.insert(event.Message.Command());
      // Another shuffle moves the end on: one at play time 12 hides the numbers from the
      // comparison until 16.
      if (event.Message.Command() == "CardNumbersShuffled") renumbered_ = client.stage.PlayTime() + kRenumberingSeconds;
    });
  }

  void OpenLobby() {
    VokGame::instance->Menu_CreateGame();
    Run(3);
    for (const std::string& rule : SplitNonEmpty(fmt::format("{} {}", kShortMatch, GetParam().rules), ' ')) {
      // The added "=1" is the value of a bare key: "FastPick" becomes FastPick and 1.
      // "CardCount=4" splits into three parts, of which the third is ignored.
      const std::vector<std::string> setting = Split(rule + "=1", '=');
      Connection::Send("PropertyChange", setting[0], setting[1]);
      // No frame runs in between, so this relies on the host taking in the setting during Send.
      EXPECT_EQ(HostsRoom().rules.GetOr(setting[0]), setting[1]) << rule;
    }
    for (int bot = 0; bot < GetParam().bots; ++bot) Connection::Send("LobbyAddBot");
  }

  // Needs an open lobby and leaves the same lobby behind, so that it can be called again. A failed
  // check ends it early, before the checks of the finished match.
  void PlayMatch(TablePlayer& ann) {
    Run(1);
    VokGame::instance->SendStartRequest(false);
    if (LobbyRules::IsCardPileChanged(Connection::MyLobby->Properties)) Press("Start");
    do {
      ann.PlayRound([this] { ExpectTableAsTheHostHasIt(); });
      RunUntilScene(SceneIndex::kResults);
      EXPECT_THAT(Connection::MyWinSession.WinnersOfRound, testing::SizeIs(GetParam().winnersOfRound));
      // The results give way either to the match scene, for another round, or to another scene,
      // which ends the loop.
      RunUntil([] { return Stage::LoadedScene() != SceneIndex::kResults; }, 30);
      RunFrames(1);
    } while (Stage::LoadedScene() == SceneIndex::kMatch && !HasFailure());
    if (HasFailure()) return;

    EXPECT_TRUE(Connection::MyWinSession.Finished);
    RunUntilScene(SceneIndex::kMenu);
    // Ann counts too: seven bots give "Players: 8 of 8".
    RunUntilShown(fmt::format("Players: {} of 8", GetParam().bots + 1));
    EXPECT_EQ(HostsRoom().State(), "InLobby");
  }

  // The set is not emptied between matches, so this list can only shrink during a test.
  std::vector<std::string> NotSeenYet() const {
    std::vector<std::string> words = SplitNonEmpty(GetParam().mustSee, ' ');
    std::erase_if(words, [this](const std::string& word) { return seen_.contains(word); });
    return words;
  }

  int turnsCompared = 0;

 private:
  // The room must exist already, because front() of an empty list is undefined. HostsRound tests
  // for that first.
  standin::Room& HostsRoom() { return hosts_->standIn.Inside().rooms.All().front(); }

  // Null while there is no room or no match in it.
  const standin::Game* HostsRound() {
    return hosts_->standIn.Inside().rooms.All().empty() || !HostsRoom().match ? nullptr : HostsRoom().match->Round();
  }

  /// A bot's first move is the last moment at which the table shows the turn before.
  void BeforeHostReads(const RJMMessage& message) {
    // Other messages say nothing about a bot's turn. Ann's turns are left out further down, since
    // PlayRound gets the same comparison as a callback.
    if (message.Command() != "BotPlace" && message.Command() != "BotDraw") return;
    const standin::Game* round = HostsRound();
    if (!round || !round->IsRunning() || GameScene::IsMySlot(round->Current())) return;
    const QXTurnProgress& turn = round->Turn();
    // Once a card was placed, a draw was made or a fast pick is pending, the turn is past its
    // first move and the host's round has moved on from what was shown.
    if (turn.Places() == 0 && !turn.WasDrawing && !turn.WaitingForFastPick) ExpectTableAsTheHostHasIt();
  }

  // Both sides of a comparison pass through here, so during renumbering the numbers become 0 on
  // both, while UID, type and colour must still agree.
  std::string Describe(const QXCardData& face) const {
    const int number = client.stage.PlayTime() < renumbered_ ? 0 : face.Number;
    return fmt::format("{} {} {} {}", face.UID, ToString(face.Type), ToString(face.Color), number);
  }

  // Needs a round at the host, as the pointer is used unchecked.
  void ExpectTableAsTheHostHasIt() {
    ++turnsCompared;
    const standin::Game& round = *HostsRound();
    const int side = round.Turn().FlipSide;
    for (int slot = 0; slot < round.SeatCount(); ++slot) {
      // Multisets leave the order within a hand out of the comparison but still count equal cards.
      std::multiset<std::string> shown;
      std::multiset<std::string> held;
      for (const Ref<QXCard>& card : Hand(slot).Cards) {
        // For the other seats the face is read from the card's data, on the side the host has in
        // play.
        shown.insert(Describe(GameScene::IsMySlot(slot) ? card->GetActualCardData() : *card->CardData->Face(side)));
      }
      for (const QXDoubleSidedData& card : round.Hand(slot)) held.insert(Describe(*card.Face(side)));
      EXPECT_EQ(shown, held) << "slot " << slot << " at " << client.stage.PlayTime();
    }
    // Cards that were discarded with the top card are still fading above it.
    std::vector<Node*> laid = Scene().PlacedCardsTransform->Children();
    std::erase_if(laid, [](Node* node) { return node->Get<QXCard>().IsDestroying; });
    // Stops here because back() needs at least one card.
    ASSERT_FALSE(laid.empty());
    EXPECT_EQ(Describe(laid.back()->Get<QXCard>().GetActualCardData()), Describe(round.Top()))
        << "at " << client.stage.PlayTime();
  }

  std::optional<LocalHosts> hosts_;
  std::set<std::string> seen_;
  double renumbered_ = 0;
};

TEST_P(MatchAgainstStandIn, EndsInTheLobbyWithEveryTurnShownAsTheHostHasIt) {
  OpenLobby();
  TablePlayer ann(*this);
  for (int match = 0; match < kMostMatches && !NotSeenYet().empty() && !HasFailure(); ++match) PlayMatch(ann);
  EXPECT_THAT(NotSeenYet(), testing::IsEmpty());
  // A stolen turn ends before anybody moves, and goes on under the thief's name.
  EXPECT_GE(turnsCompared, ann.Heard("FirstTurn") + ann.Heard("NextTurn") - 2 * ann.Heard("TurnStolen"));
  EXPECT_EQ(ann.Heard("PlaceFail") + ann.Heard("DrawFail") + ann.Heard("VokFailed"), 0);
  EXPECT_THAT(Sent("ExceptionReport"), testing::IsEmpty());
}

constexpr Lobby kLobbies[] = {
    {"PlainToTheLastPlayer", 2, "OneWinner=0 StrictMode CardPile_Numbers=1 CardPile_Draw4s=8 CardPile_Wilds=8",
     "Skip Reverse Draw2 Wild WildDraw4 ColorRequest", 2},
    {"Teams", 3, "TeamPlay CardCount=2", "PlayerWon", 2},
    {"TwoSided", 1,
     "Flip CardPile_LightNumbers=1 CardPile_DarkNumbers=0 CardPile_LightFlipSide=4 CardPile_FlipDraw2=2 "
     "CardPile_DarkDrawColor=8 CardPile_DarkFlipSide=1 CardCount=6",
     "SideFlipped SkipAll FlipLightDraw1 FlipLightDraw2 FlipDarkDraw5 FlipDarkDrawColor FlipDarkReverse"},
    {"SevenAndZeroWithBombs", 2, "7n0 BombMode CardPile_Zeros=3", "SwitchWithRequest CardsSwitched BombPlayerBoomed"},
    {"DrawToMatchWithShuffleAndFastPick", 1, "Draw2Match NumberShuffle FastPick CardCount=7",
     "CardNumbersShuffled PlayerFastPickedCard"},
    {"CardsThatMakeDraw", 1, "CardPile_Specials=15 WildDouble WildFind0 WildBomb WildFastPick",
     "WildDouble WildFind0 WildBomb WildFastPick BombStartTicking PlayerFastPickedCard"},
    {"CardsThatMoveHands", 2, "CardPile_Specials=15 WildSwitch WildBlackHole WildUnited WildSteal",
     "WildSwitch WildBlackHole WildUnited WildSteal CardsSwitched BlackHoleTriggered TurnStolen"},
    {"CardsThatShowOrChangeHands", 1,
     "CardPile_Specials=15 CardCount=6 WildWatcher WildSight WildDisarm WildNumberShuffle",
     "WildWatcher WildSight WildDisarm WildNumberShuffle WildWatcherStart SpecialCardsDisarmed CardNumbersShuffled"},
    {"EverythingAtAFullTable", 7,
     "Flip 7n0 BombMode Draw2Match NumberShuffle FastPick CardCount=3 CardPile_Specials=4 WildDouble WildFind0 "
     "WildSwitch "
     "WildNumberShuffle WildWatcher WildBomb WildSteal WildDisarm WildUnited WildBlackHole WildSight WildFastPick",
     "PlayerWon"},
};

INSTANTIATE_TEST_SUITE_P(Rules, MatchAgainstStandIn, testing::ValuesIn(kLobbies),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kib
