/*
 * Checks the model of a local game: the deck, the rules, players, turns and ids. The texts are
 * compared exactly, so field order, separators and the closing line feed are all fixed by these
 * tests. GameRules keeps its values in static members, which is why its test reads a text first
 * and then resets.
 */
#include <gmock/gmock.h>

#include "model/local/game_rules.hpp"
#include "model/local/qx_card_pile_data.hpp"
#include "model/local/qx_id.hpp"
#include "model/local/qx_player_data.hpp"
#include "model/local/qx_turn_info.hpp"
#include "model/local/turn_promise.hpp"
#include "model/local/vok_card_ex.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

TEST(LocalModel, DefaultDeckHasItsCardsInOrderAndKeepsThemInAShuffle) {
  QXCardPileData deck;
  deck.BuildDefault();
  // An assertion that stops the test, because the checks below index up to 202.
  ASSERT_EQ(deck.Cards.size(), 203U);
  // In the unshuffled deck a card's ID equals its position, as with 2, 8, 82 and 202 here.
  EXPECT_EQ(deck.Cards[2], QXCardData(2, QXCardType::WildSwitch, QXCardColor::Blue, 66));
  EXPECT_EQ(deck.Cards[8], QXCardData(8, QXCardType::Number, QXCardColor::Yellow, 2));
  EXPECT_EQ(deck.Cards[82], QXCardData(82, QXCardType::Skip, QXCardColor::Blue, 53));
  EXPECT_EQ(deck.Cards[202], QXCardData(202, QXCardType::WildDraw4, QXCardColor::Red, 50));

  const auto ordered = deck.Cards;
  deck.Shuffle();
  EXPECT_NE(deck.Cards, ordered);
  EXPECT_TRUE(std::ranges::is_permutation(deck.Cards, ordered));
}

TEST(LocalModel, DeckTravelsAsTextAndNeverRunsOut) {
  const std::string text = Wire("{{0,4,1,50,0,}\n{1,5,1,50,0,}}");
  QXCardPileData deck;
  deck.BuildFromSerialized(text);
  // Two cards give a third draw: after 0 and 1 the deck starts over with 0. The text written
  // afterwards is still the one that was read.
  for (const int id : {0, 1, 0}) EXPECT_EQ(deck.Draw().ID, id);
  EXPECT_EQ(deck.Serialize(), text);
  // MA== is Base64 for 0 and stands for a pile without cards, the one case in which drawing
  // throws.
  deck.BuildFromSerialized("MA==");
  EXPECT_EQ(deck.Serialize(), "MA==");
  EXPECT_ANY_THROW(deck.Draw());
}

TEST(LocalModel, RulesPlayersAndTurnsHaveTheirTexts) {
  GameRules::FromSerialized(Wire("{0\n1\n1\n0\n9\n8\n70\n0,1\n}"));
  EXPECT_TRUE(!GameRules::Vok && GameRules::GameMode_7_0 && GameRules::CardCount == 9 && !GameRules::SpecialCards[0]);
  // The rules are shared by the whole program, so the changed values would otherwise remain for
  // later tests.
  GameRules::Reset();
  EXPECT_EQ(GameRules::Serialize(), Wire("{1\n1\n0\n0\n7\n5\n100\n1,1,1\n}"));

  QXPlayerData player;
  // Both cards end in the same field, a. Only the first is kept, as the text written back shows.
  player.Deserialize(Wire("{{Ann};1;2;3\n{0,0,1,5,a,}\n{9,0,1,6,a,}}"));
  EXPECT_TRUE(player.Slot == 1 && player.Avatar == 2 && player.CoverSkin == 3);
  EXPECT_EQ(player.Serialize(), Wire("{{Ann};1;2;3\n{0,0,1,5,a,}}"));

  EXPECT_EQ((QXTurnInfo{QXCardType::Skip, QXCardColor::Blue, 53}.Serialize()), Wire("{3\n2\n53\n}"));
  EXPECT_THAT(QXID::Unique(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_[0-9.]+"));
  EXPECT_EQ(Vok::GetCardColor32(Vok::CardColor::Wild), Color::Hex(0x2C66EC));
}

}  // namespace
}  // namespace kib
