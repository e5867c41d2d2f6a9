/*
 * Checks the bot's decisions on their own, through BotChoices with hands built from names, and
 * then its behaviour at a dealt table. The fixture keeps one TestTable: Seat fills it and deals,
 * Ask sends its present state as the bot's turn, so a test changes the table between calls to pose
 * the next question. The timed tests look shortly before and shortly after the moment of an
 * answer.
 */
#include "base/text.hpp"
#include "match/bot_choices.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<CardPtr> MakeHand(std::string_view names) {
  std::vector<CardPtr> hand;
  for (const std::string& name : Split(names, ',')) hand.push_back(MakeCard(name));
  return hand;
}

// On a Red 5, Red 3 fits by colour and Blue 3 then by number, so two cards beat the single Red 7.
// With Blue 4 instead, no chain is longer than one and Red 7 is laid. The third hand shows that
// the chain starts with the card that fits, even when it is held last. Under a pending draw
// neither a matching colour nor a Wild will do, only another Draw2.
TEST(BotChoices, PlaysTheLongestChainThatFits) {
  const struct {
    const char* hand;
    int drawType;
    const char* played;
  } cases[] = {
      {"Red 7,Red 3,Blue 3", DrawTypes::kNone, "Red 3,Blue 3"},
      {"Red 7,Red 3,Blue 4", DrawTypes::kNone, "Red 7"},
      {"Blue 3,Green 3,Red 3", DrawTypes::kNone, "Red 3,Blue 3,Green 3"},
      {"Blue 3,Green 4", DrawTypes::kNone, ""},
      {"Red 7,Wild", DrawTypes::kDraw2, ""},
      {"Red 7,Red Draw2", DrawTypes::kDraw2, "Red Draw2"},
  };
  for (const auto& [hand, drawType, played] : cases) {
    QXTurnProgress turn;
    turn.LastTableCard = MakeCard(drawType == DrawTypes::kNone ? "Red 5" : "Red Draw2")->LightSideData;
    turn.DrawType = drawType;
    turn.CardsToDraw = drawType == DrawTypes::kNone ? 0 : 2;
    std::vector<std::string> uids;
    // Having no turn to offer becomes an empty result, which joins to the empty text that the
    // table expects.
    for (const CardPtr& card : BotChoices::ChooseTurn(MakeHand(hand), turn).value_or(BotTurnResult()).Cards) {
      uids.push_back(card->UID);
    }
    EXPECT_EQ(Join(uids, ","), played) << hand;
  }
}

// An action card outweighs a nine, and a Wild lends no colour, so a hand of Wilds alone gives
// Undefined. The second argument picks the side: on side 1, "Red 9/Yellow 1" counts as yellow.
TEST(BotChoices, NamesTheColourOfItsMostValuableCard) {
  EXPECT_EQ(BotChoices::ChooseColor(MakeHand("Green 9,Red Skip,Blue Reverse"), 0), QXCardColor::Red);
  EXPECT_EQ(BotChoices::ChooseColor(MakeHand("Wild,Blue 0"), 0), QXCardColor::Blue);
  EXPECT_EQ(BotChoices::ChooseColor(MakeHand("Red 9/Yellow 1"), 1), QXCardColor::Yellow);
  EXPECT_EQ(BotChoices::ChooseColor(MakeHand("Wild,WildDraw4"), 0), QXCardColor::Undefined);
}

class Bot : public TableTest {
 protected:
  // Must come before Ask: it puts the bot in seat 1 and deals the table from the fixture's own
  // copy.
  void Seat(std::string_view hand, bool realistic = false) {
    table.seats[1].Cards = MakeHand(hand);
    table.seats[1].IsBot = true;
    table.seats[1].RealisticBot = realistic;
    // The bot returns this number with each command it sends, which is why 41 ends every expected
    // line below.
    table.turn.ActualBotTurnID = 41;
    DealTable(*this, table);
  }
  void Ask() { Receive("ExecuteBotTurn", {1, table.turn.Serialize(), table.SeatList()}); }

  TestTable table{{.hand = {"Green 1", "Green 2", "Green 8"}, .topCard = "Red 5", .firstSlot = 1}};
};

// Nothing is sent at 0.8 seconds; by 1.1 both cards and the pass are out, and the bot's turn is
// over.
TEST_F(Bot, APlainOneLaysItsChainAfterASecondAndPasses) {
  Seat("Red 7,Red 3,Blue 3");
  Ask();
  Run(0.8);
  EXPECT_THAT(Sent("BotPlace"), IsEmpty());
  Run(0.3);
  EXPECT_THAT(Sent("BotPlace"), ElementsAre(Lines{"Red 3", "41"}, Lines{"Blue 3", "41"}));
  EXPECT_THAT(Sent("BotDontWanna"), ElementsAre(Lines{"41"}));
  EXPECT_FALSE(GameScene::SeatAt(1)->InsideBotTurn);
}

TEST_F(Bot, AnswersWhatTheTurnWaitsForOnceAnEffectIsOver) {
  Seat("Green 9,Blue Skip,Yellow 4");
  Ask();
  // The block delays the answer from about one second to between 3.3 and 3.7.
  Scene().BlockInput(2);
  Run(3.3);
  EXPECT_THAT(Sent("BotDraw"), IsEmpty());
  Run(0.4);
  EXPECT_THAT(Sent("BotDraw"), ElementsAre(Lines{"41"}));

  table.turn.WaitingForSwitchWith = true;
  Ask();
  Run(1.1);
  // The switch flag is still set here, so both waits are open and the colour must win: no second
  // pass goes out. Blue comes from the Skip, the most valuable card of the hand.
  table.turn.WaitingForColor = true;
  Ask();
  Run(1.1);
  EXPECT_THAT(Sent("BotDontWanna"), ElementsAre(Lines{"41"}));
  EXPECT_THAT(Sent("BotColorChoose"), ElementsAre(Lines{"Blue", "41"}));
}

// No SaidVok message is sent back, so the bot waits its full time. About one second before the
// call and two after it put the card between 2.8 and 3.1 seconds.
TEST_F(Bot, CallsAtTwoCardsAndWaitsAtMostTwoSecondsForTheCallToShow) {
  Seat("Red 7,Blue 4");
  Ask();
  Run(2.8);
  EXPECT_THAT(Sent("BotVok"), ElementsAre(Lines{"41"}));
  EXPECT_THAT(Sent("BotPlace"), IsEmpty());
  Run(0.3);
  EXPECT_EQ(Sent("BotPlace").size(), 1);
}

TEST_F(Bot, ARealisticOnePointsAtItsCardAndFallsSilentWhenStoppedInMidChain) {
  Seat("Red 7,Red 3,Blue 3", true);
  Scene().BotSpeed = 2;
  Ask();
  Run(2.9);
  EXPECT_THAT(Sent("BotPlace"), IsEmpty());
  RunUntil([&] { return !Sent("BotPlace").empty(); });
  EXPECT_EQ(Hand(1).ActualHoveredCardUID, "Red 3");
  EXPECT_TRUE(GameScene::SeatAt(1)->InsideBotTurn);

  // A turn for slot 7, which is not the bot's, stops the chain after its first card. Blue 3 stays
  // unsent though six more seconds pass.
  Receive("ExecuteBotTurn", {7, table.turn.Serialize(), table.SeatList()});
  Run(6);
  EXPECT_EQ(Sent("BotPlace").size(), 1);
  EXPECT_FALSE(GameScene::SeatAt(1)->InsideBotTurn);
}

}  // namespace
}  // namespace kib
