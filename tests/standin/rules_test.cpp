/*
 * Tests the rules of a round directly on Game, without a match or messages around it. The
 * fixture's Begin sets up hands made card by card, Play lays cards and closes the turn, and the
 * scores come back through the listener; Begin has to run first, as Play works on the round it
 * stored. The last part deals whole decks under many rule sets and lets MakeMove play them to the
 * end, comparing the card IDs after each move with those at the start.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "base/random.hpp"
#include "model/lobby_rules.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {
namespace {

using enum QXCardType;
using enum QXCardColor;

// Fills the light side alone and gives each card the ID 0, so these cards are told apart by uid.
// The uid is moved away last because the line before still reads it.
Card Make(std::string uid, QXCardType type, QXCardColor color = Undefined, int number = 0) {
  Card card;
  card.LightSideData = QXCardData(0, type, color, number, uid);
  card.UID = std::move(uid);
  return card;
}

// Yellow nines do not fit on the red 5 that starts a round, so they pad a hand without adding a
// playable card. Fillers("a", 3) has the uids a0, a1 and a2.
Cards Fillers(const std::string& prefix, int count) {
  Cards cards;
  for (int i = 0; i < count; ++i) cards.push_back(Make(prefix + std::to_string(i), Number, Yellow, 9));
  return cards;
}

// Keeps the order, with the special cards in front and the padding behind.
Cards With(Cards cards, const Cards& more) {
  cards.insert(cards.end(), more.begin(), more.end());
  return cards;
}

/// A round on a red 5 in which seat 0 begins, with a pile of yellow nines.
class Rules : public testing::Test, protected GameListener {
 protected:
  Game& Begin(std::vector<Cards> hands, PropertyMap rules = {}) {
    std::vector<Game::Player> players;
    // The second value is the team: seats 0 and 2 play together against 1 and 3 once TeamPlay is
    // on.
    for (int slot = 0; slot < std::ssize(hands); ++slot) players.push_back({std::to_string(slot), slot % 2});
    // GameListener is a protected base, so the conversion has to happen inside this class; within
    // make_unique it would not compile.
    GameListener& listener = *this;
    game_ = std::make_unique<Game>(RuleSet(std::move(rules)), players,
                                   Deal{std::move(hands), Fillers("pile", 30), Make("start", Number, Red, 5)}, 0,
                                   random_, listener);
    game_->Start();
    // The reference holds until the next Begin, which replaces the round.
    return *game_;
  }

  void Play(int slot, std::initializer_list<std::string_view> uids) {
    for (const auto uid : uids) ASSERT_EQ(game_->Place(slot, uid), PlaceResult::Placed) << uid;
    // ChooseColor succeeds only when the card laid asks for a color, and then Blue ends the turn.
    // Otherwise the turn is ended by passing.
    if (!game_->ChooseColor(slot, Blue)) game_->Pass(slot);
  }

  void OnWon(int slot, int points, int firstBonus) override { scores_[slot] = points + firstBonus; }

  Random random_{1};
  std::unique_ptr<Game> game_;
  std::map<int, int> scores_;
};

TEST_F(Rules, RefusesMovesOutOfTurnAndCardsThatDoNotFit) {
  // Seat 0 holds one card that fits, the red 1. That is why drawing and trying luck are refused,
  // and the hand still has 4 cards at the end.
  Game& game = Begin({With({Make("red", Number, Red, 1)}, Fillers("a", 3)), Fillers("b", 3)}, {{"StrictMode", "1"}});
  EXPECT_EQ(game.Place(1, "b0"), PlaceResult::NotYourTurn);
  EXPECT_EQ(game.Place(0, "b0"), PlaceResult::NotInHand);
  EXPECT_EQ(game.Place(0, "a0"), PlaceResult::DoesNotFit);
  EXPECT_EQ(game.Draw(0), DrawResult::MustPlay);
  EXPECT_FALSE(game.Pass(0));
  EXPECT_FALSE(game.TryLuck(0));
  EXPECT_EQ(game.Hand(0).size(), 4);
}

TEST_F(Rules, PenaltiesStackUntilSomebodyDraws) {
  Game& game = Begin({With({Make("x", Draw2, Red), Make("y", Draw2, Blue)}, Fillers("a", 3)),
                      With({Make("z", Draw2, Green)}, Fillers("b", 3)),
                      {Make("wild", WildDraw4)}});
  Play(0, {"x", "y"});
  Play(1, {"z"});
  // Three cards of two each, x, y and z, make 6. The WildDraw4 is no answer to them, so seat 2
  // draws and holds 1 + 6 = 7, after which the same card is accepted in the same turn.
  EXPECT_EQ(game.DrawCounter(), 6);
  EXPECT_EQ(game.Place(2, "wild"), PlaceResult::DoesNotFit);
  game.Draw(2);
  EXPECT_EQ(game.Hand(2).size(), 7);
  EXPECT_EQ(game.Place(2, "wild"), PlaceResult::Placed);
}

TEST_F(Rules, EachCardHasItsEffect) {
  struct Case {
    QXCardType type;
    // The seat on turn once the card has been played, before any time runs out.
    int next;
    /// After the next seat's time has run out.
    std::vector<std::size_t> hands;
  };
  // The hands start with 5, 3 and 8 cards, and laying the card leaves seat 0 with 4. After Skip,
  // seat 2 runs out of time and draws one, 8 to 9; after WildDraw4, seat 1 takes the four, 3 to 7.
  const Case cases[] = {
      {Skip, 2, {4, 3, 9}},           {Reverse, 2, {4, 3, 9}},       {FlipDarkSkipAll, 0, {5, 3, 8}},
      {WildDraw4, 1, {4, 7, 8}},      {WildDouble, 1, {4, 6, 8}},    {WildFind0, 1, {4, 13, 8}},
      {WildUnited, 1, {3, 4, 8}},     {WildBlackHole, 1, {5, 6, 5}}, {FlipDarkDrawColor, 1, {4, 13, 8}},
      {FlipLightDraw1, 1, {4, 4, 8}}, {FlipDarkDraw5, 1, {4, 8, 8}},
  };
  for (const auto& [type, next, hands] : cases) {
    SCOPED_TRACE(ToString(type));
    // Cards tied to a color are made red to fit the starting 5. The blue 1 matters for WildUnited,
    // which leaves seat 0 with 3 cards instead of 4, as Play chooses Blue.
    const Cards own{Make("it", type, GoesOnAnyColor(type) ? Undefined : Red), Make("blue", Number, Blue, 1)};
    Game& game = Begin({With(own, Fillers("a", 3)), Fillers("b", 3), Fillers("c", 8)});
    Play(0, {"it"});
    EXPECT_EQ(game.Current(), next);
    game.TimeOut();
    EXPECT_EQ((std::vector{game.Hand(0).size(), game.Hand(1).size(), game.Hand(2).size()}), hands);
  }
}

TEST_F(Rules, SevenSwitchesAndZeroPassesHandsOn) {
  Game& game = Begin({With({Make("seven", Number, Red, 7)}, Fillers("a", 3)),
                      With({Make("zero", Number, Red, 0)}, Fillers("b", 3)), Fillers("c", 3)},
                     {{"7n0", "1"}});
  Play(0, {"seven"});
  // Neither oneself nor a seat that does not exist can be chosen, and both refusals leave the
  // choice open.
  EXPECT_FALSE(game.SwitchWith(0, 0));
  EXPECT_FALSE(game.SwitchWith(0, 9));
  EXPECT_TRUE(game.SwitchWith(0, 2));
  Play(1, {"zero"});
  // After the switch, seat 0 has the c cards and seat 2 the a cards. The zero then hands each on
  // to the next seat: c goes to 1, b to 2 and a to 0.
  EXPECT_EQ(game.Hand(0)[0].UID + game.Hand(1)[0].UID + game.Hand(2)[0].UID, "a0c0b0");
}

TEST_F(Rules, StealCutsATurnShortAndCancelsItsCards) {
  Game& game = Begin({With({Make("four", WildDraw4)}, Fillers("a", 3)), Fillers("b", 3),
                      With({Make("steal", WildSteal)}, Fillers("c", 3))});
  // Place instead of Play, so the color is still unchosen and seat 0's turn is open when seat 2
  // steals it. The four cards to draw lapse with it.
  game.Place(0, "four");
  Play(2, {"steal"});
  EXPECT_EQ(game.Current(), 0);
  EXPECT_EQ(game.DrawCounter(), 0);
  EXPECT_EQ(game.Top().Color, Blue);
}

TEST_F(Rules, BombGoesOffAfterThreeTurnsOfItsHolder) {
  Game& game = Begin({With({Make("bomb", WildBomb)}, Fillers("a", 3)), Fillers("b", 1)});
  Play(0, {"bomb"});
  // Seats 1 and 0 take turns, so these four timeouts hold two turns of seat 1 and the fifth is its
  // third, when the bomb goes off. One card dealt, three drawn by timeouts and two more make the 6
  // expected below.
  for (int turn = 0; turn < 4; ++turn) game.TimeOut();
  EXPECT_EQ(game.TickingCards().size(), 1);
  game.TimeOut();
  EXPECT_TRUE(game.TickingCards().empty());
  EXPECT_EQ(game.Hand(1).size(), 1 + 3 + 2);
}

TEST_F(Rules, MissingCallCostsTwoCards) {
  for (const bool calls : {false, true}) {
    Game& game = Begin({With({Make("red", Number, Red, 1)}, Fillers("a", 1)), Fillers("b", 3)});
    EXPECT_FALSE(game.Call(1));
    game.Place(0, "red");
    // The call has to come between laying the card and passing. Without it the one card left grows
    // to 1 + 2 = 3.
    if (calls) game.Call(0);
    game.Pass(0);
    EXPECT_EQ(game.Hand(0).size(), calls ? 1 : 3);
  }
}

TEST_F(Rules, WinnersScoreTheOpponentsHands) {
  const std::vector<Cards> hands{
      {Make("a", Number, Red, 1)}, {Make("b", Number, Red, 2)}, {Make("c", Number, Red, 3)}, {Make("d", Skip, Blue)}};
  // Points come from what opponents still hold when a seat finishes: seat 1 gets 3 more than seat
  // 2 because the red 3 was still in seat 2's hand.
  const std::pair<PropertyMap, std::map<int, int>> cases[] = {
      {{{"OneWinner", "1"}}, {{0, 40}}},
      {{}, {{0, 40}, {1, 28}, {2, 25}}},
      {{{"TeamPlay", "1"}}, {{0, 35}, {2, 35}}},
  };
  for (const auto& [rules, scores] : cases) {
    // The fixture lives through the whole loop, so scores from the case before would linger.
    scores_.clear();
    Game& game = Begin(hands, rules);
    // The results are not checked, because with OneWinner the round is over after the first card.
    for (int slot = 0; slot < 3; ++slot) game.Place(slot, hands[slot][0].UID);
    EXPECT_TRUE(game.IsOver());
    EXPECT_EQ(scores_, scores);
  }
}

TEST_F(Rules, LowestHandWinsWhenTimeIsUpAndNobodyOnATie) {
  Begin({Fillers("a", 2), Fillers("b", 1)}).EndByCount();
  EXPECT_EQ(game_->Winners(), std::vector{1});
  Begin({Fillers("a", 2), Fillers("b", 2)}).EndByCount();
  EXPECT_TRUE(game_->Winners().empty());
}

// Gathers each place where a card can be, and sorts the IDs so that moving a card between places
// does not change the list. A lost or doubled card does.
std::vector<int> AllCardIds(const Game& game) {
  std::vector<int> ids;
  const auto add = [&](const Cards& cards) {
    for (const Card& card : cards) ids.push_back(card.LightSideData->ID);
  };
  add(game.Pile());
  add(game.Laid());
  add(game.Offer());
  for (int slot = 0; slot < game.SeatCount(); ++slot) add(game.Hand(slot));
  std::ranges::sort(ids);
  return ids;
}

/// Mostly a sensible move of the seat on turn, now and then anything by anybody.
void MakeMove(Game& game, Random& random) {
  const int anybody = random.Int(0, game.SeatCount());
  const int slot = game.Current();
  // The value 0 makes a seat leave, 1 to 19 let the time run out, and 20 to 99 try a random card
  // of a random seat if it has one. The rest is sensible play.
  const int whim = random.Int(0, 1000);
  if (whim == 0) return game.Leave(anybody);
  if (whim < 20) return game.TimeOut();
  if (whim < 100 && !game.Hand(anybody).empty()) {
    // The uid is copied because Place may take the card, and its string with it, out of the hand.
    const std::string uid = random.Pick(game.Hand(anybody)).UID;
    game.Place(anybody, uid);
  } else if (game.Turn().WaitingForFastPick) {
    game.FastPick(anybody, std::nullopt);
  } else if (const Card* card = game.FirstFitting(slot)) {
    // One time in four the call is left out, so its penalty comes up as well.
    if (whim % 4 != 0) game.Call(slot);
    game.Place(slot, std::string(card->UID));
  } else if (!game.SwitchWith(slot, anybody) && !game.TryLuck(slot) && game.Draw(slot) != DrawResult::Drew) {
    // Reached when there is no hand to switch, luck is refused and Draw gave nothing. After a
    // successful draw the turn is left open, and the next move looks for a fitting card again.
    game.Pass(slot);
  }
}

TEST(SeededRounds, AlwaysEndAndKeepEveryCardOnce) {
  const std::vector<std::string> modes{"7n0",      "BombMode", "Draw2Match", "NumberShuffle", "Flip",
                                       "TeamPlay", "FastPick", "StrictMode", "OneWinner"};
  // The first variant stays plain and the second collects all the modes; then comes one variant
  // for each mode alone.
  std::vector<PropertyMap> variants{{}, {}};
  for (const std::string& mode : modes) {
    variants[1].Set(mode, "1");
    variants.push_back({{mode, "1"}});
  }
  for (const bool flip : {false, true}) {
    // Hands of 12 from a deck whose ordinary piles are set to 0 leave little to draw, which tries
    // rounds on a short pile.
    PropertyMap& barePile = variants.emplace_back(PropertyMap{{"Flip", flip ? "1" : "0"}, {"CardCount", "12"}});
    for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::CardPile)) barePile.Set(rule.Key, "0");
  }

  std::uint64_t seed = 0;
  for (PropertyMap& properties : variants) {
    for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::SpecialCard)) properties.Set(rule.Key, "1");
    for (int seats = 1; seats <= 8; ++seats) {
      SCOPED_TRACE(testing::Message() << "seed " << ++seed << ", " << seats << " seats");
      Random random(seed);
      std::vector<Game::Player> players;
      for (int slot = 0; slot < seats; ++slot) players.push_back({std::to_string(slot), slot % 3});
      const RuleSet rules(properties);
      GameListener deaf;
      Game game(rules, players, DealCards(rules, seats, random), 0, random, deaf);
      const std::vector<int> deck = AllCardIds(game);
      // The IDs must differ at the start, or equal lists later would not prove that each card
      // exists once.
      ASSERT_EQ(std::set(deck.begin(), deck.end()).size(), deck.size());

      game.Start();
      for (int moves = 0; !game.IsOver(); ++moves) {
        // Turns a round that would go on forever into a failure, with its seed in the trace.
        ASSERT_LT(moves, 4000);
        MakeMove(game, random);
        ASSERT_EQ(AllCardIds(game), deck);
      }
    }
  }
}

}  // namespace
}  // namespace kib::standin
