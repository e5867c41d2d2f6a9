/*
 * Plays cards and turns through the server's messages and checks hands, piles, timers and notices
 * afterwards. The TestTable stands for the server's side: its Place and NextTurn build the
 * messages, and the tests edit its seats to let the client find a difference. Many tests count the
 * children of PlacedCardsTransform, where the card dealt face up is the first.
 */
#include "engine/scene/stage.hpp"
#include "match/strict_mode_notice.hpp"
#include "table/direction_arrow.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

using testing::HasSubstr;

using Plays = TableTest;

// The colours are opened first, so that the next player's turn has to put away both them and the
// turn buttons.
TEST_F(Plays, TheTurnMovesTheTimerAndTheButtonsAndMendsTheOwnHand) {
  TestTable table = DealTable(*this);
  EXPECT_TRUE(CanPress("VokButton"));
  Receive("ColorRequest");
  Receive(table.NextTurn(1, true));
  Run(0.5);
  EXPECT_FALSE(CanPress("VokButton") || CanPress("Colors/Red"));
  EXPECT_EQ(Bar(0).TimeLeft, 0);
  EXPECT_GT(Bar(1).TimeLeft, 0);

  // Changed only in the server's table. The client learns of it from the seat list of the next
  // turn and must replace its six cards by this one.
  table.seats[0].Cards = {MakeCard("Red 9")};
  Receive(table.NextTurn(0, true, 4));
  Run(0.5);
  EXPECT_TRUE(CanPress("TryLuckButton"));
  EXPECT_EQ(Bar(0).PlayerBeforeMe, 1);
  EXPECT_EQ(Scene().CardPileObject->DrawCount, 4);
  ASSERT_EQ(Hand(0).CardCount(), 1);
  EXPECT_EQ(Hand(0).Cards[0]->UID, "Red 9");
}

// The steal card is laid here before the client hears that seat 1 had played first. Once the
// server confirms it, it must lie above that card and not below.
TEST_F(Plays, AStealCardEndsAboveTheCardThatTheServerTookBeforeIt) {
  TestTable table = DealTable(*this, {.hand = {"WildSteal", "Red 2"}, .firstSlot = 1});
  Card("WildSteal").Place();
  Receive(table.Place(1, std::string(table.seats[1].Cards.front()->UID)));
  Receive(table.Place(0, "WildSteal"));
  EXPECT_EQ(TopCard().UID, "WildSteal");
}

// Six discarded cards join the dealt one on the table. After the turn and four seconds only the
// card in play may remain, however many were thrown on it.
TEST_F(Plays, DiscardedCardsDoNotPushTheCardInPlayOffTheTable) {
  TestTable table = DealTable(*this, {.hand = {"Red 1", "Red 2", "Red 3", "Red 4", "Red 5", "Red 6", "Blue 1"}});
  for (const char* uid : {"Red 1", "Red 2", "Red 3", "Red 4", "Red 5", "Red 6"}) {
    Receive("Place", {0, uid, 0, true, 0});
  }
  Receive(table.NextTurn(1));
  Run(4);
  EXPECT_EQ(Scene().PlacedCardsTransform->ChildCount(), 1);
}

// Six cards and two drawn make eight, and one played leaves seven. The drawn Wild stays covered in
// the other hand, and on the table it is open and takes the colour named by ColorChosen.
TEST_F(Plays, ADrawnCardIsCoveredUntilItIsPlayedAndAWildTakesItsColour) {
  TestTable table = DealTable(*this);
  Receive("PlayerDrew", {1, PackCards({"Red 1", "Wild"}), 0});
  Run(0.2);
  EXPECT_EQ(Hand(1).CardCount(), 8);
  EXPECT_TRUE(IsCovered(Card("Wild")));

  Receive(table.Place(1, "Wild"));
  Receive("ColorChosen", {"Wild", "Green", 0});
  EXPECT_EQ(Hand(1).CardCount(), 7);
  EXPECT_FALSE(IsCovered(TopCard()));
  EXPECT_EQ(TopCard().GetActualCardData().Color, QXCardColor::Green);
}

// A refused WildSteal stays on the table here, while Red 2 returns to the hand with the server's
// top card laid in its place. That makes three cards: the dealt one, the steal and the Green 4.
// The second attempt finds the Green 4 already there and must not add another.
TEST_F(Plays, ARefusedCardComesBackAndTheTopCardIsCorrectedOnce) {
  DealTable(*this, {.hand = {"Red 2", "WildSteal"}});
  const std::string top = SerializeFace(MakeCard("Green 4")->LightSideData);
  Card("WildSteal").Place();
  Receive("PlaceFail", {"WildSteal", "NotYourTurn", "0"});
  EXPECT_EQ(TopCard().UID, "WildSteal");

  for (int attempt = 0; attempt < 2; ++attempt) {
    Card("Red 2").Place();
    Receive("PlaceFail", {"Red 2", "WrongCard", top});
    EXPECT_TRUE(Card("Red 2").IsInHand());
    EXPECT_EQ(TopCard().GetActualCardData().Number, 4);
    EXPECT_EQ(Scene().PlacedCardsTransform->ChildCount(), 3);
  }
}

// Seats 1 and 2 go through the same refusal. Seat 2 is the team mate of seat 0, so its card comes
// back open, while that of seat 1 is covered again.
TEST_F(Plays, ACardThatReturnsToATeamMateStaysOpen) {
  TestTable table = DealTable(*this, {.rules = {{"TeamPlay", "1"}}});
  for (const int slot : {1, 2}) {
    const std::string uid = table.seats[slot].Cards[0]->UID;
    Receive(table.Place(slot, uid));
    Receive("PlaceFail", {uid, "WrongCard", "0"});
    EXPECT_EQ(IsCovered(Card(uid)), slot == 1);
  }
}

// The hand is open while more than one round is left: 5, 4, 3 and 2 make the four turns of the
// name, and at 1 it is covered.
TEST_F(Plays, FiveUncoveredRoundsShowAHandForFourTurns) {
  TestTable table = DealTable(*this);
  for (int rounds = 5; rounds >= 0; --rounds) {
    table.seats[1].UncoveredRounds = rounds;
    Receive(table.NextTurn(2));
    EXPECT_EQ(IsCovered(*Hand(1).Cards[0]), rounds <= 1) << rounds;
  }
}

// Six cards on the dealt one make seven; after the turn the table thins out to three, and a card
// that has left can no longer be looked up.
TEST_F(Plays, OldCardsLeaveACrowdedTable) {
  TestTable table = DealTable(*this);
  while (!table.seats[1].Cards.empty()) Receive(table.Place(1, std::string(table.seats[1].Cards[0]->UID)));
  Receive(table.NextTurn(2));
  Run(6);
  EXPECT_EQ(Scene().PlacedCardsTransform->ChildCount(), 3);
  EXPECT_EQ(Scene().GetCard("Blue 7"), nullptr);
}

// Of the first seven cards four begin to fade, and half a second later they are still there. Three
// more make ten, and the table must still come down to three.
TEST_F(Plays, CardsThatFadeAlreadyCountWhenTheNextTurnComesFast) {
  TestTable table = DealTable(*this);
  const auto play = [&](int slot, int cards) {
    while (cards-- > 0) Receive(table.Place(slot, std::string(table.seats[slot].Cards[0]->UID)));
  };
  play(1, 6);
  Receive(table.NextTurn(2));
  Run(0.5);
  // Four of ten fade, and six would be too few to thin out by themselves.
  play(2, 3);
  Receive(table.NextTurn(3));
  Run(12);
  EXPECT_EQ(Scene().PlacedCardsTransform->ChildCount(), 3);
}

// The id in the message decides, not the seat: 2001 is muted and ignored, 2002 is heard.
TEST_F(Plays, TheCallOfAMutedPlayerIsIgnored) {
  DealTable(*this);
  Connection::MyAccount->MutePlayer(2001, true);
  Receive("SaidVok", {1, 2001});
  Receive("SaidVok", {2, 2002});
  EXPECT_FALSE(Bar(1).SaidVok);
  EXPECT_TRUE(Bar(2).SaidVok);
}

// Slot 9, slot -1 and the card "nothing" do not exist, and none of these messages may add or lose
// a card: four hands of six and the top card stay 25.
TEST_F(Plays, MessagesAboutMissingSeatsAndCardsChangeNothing) {
  DealTable(*this);
  Receive("Place", {9, "nothing", 0, false, 0});
  Receive("Place", {1, "nothing", 0, false, 0});
  Receive("PlayerDrew", {9, PackCards({"Red 1"}), 0});
  Receive("Skipped", {"3;9;1"});
  Receive("VokFailed", {-1});
  Receive("FirstTurn", {0, 9, true});
  Run(1);
  EXPECT_EQ(Scene().allCards.Count(), 4 * 6 + 1);
}

// The arrow of a change of direction has to survive the first turn that follows at once. A change
// of settings clears it within a frame.
TEST_F(Plays, TheFirstTurnLeavesAPassingDirectionArrowAlone) {
  DealTable(*this);
  Receive("DirectionChanged", {-1});
  Receive("FirstTurn", {0, 1, false});
  EXPECT_TRUE(Stage::Find<DirectionArrow>());
  Scene().SettingsChanged();
  RunFrames(1);
  EXPECT_FALSE(Stage::Find<DirectionArrow>());
}

// Needs only the services and no table. The card's type and colour make the name, with the
// colour's own tint around it.
TEST_F(Plays, TheStrictModeNoticeNamesTheCardByItsType) {
  StartServices(*this);
  const std::pair<const char*, const char*> cases[]{
      {"Yellow 7", "NUMBER 7 <color=#ebae34>(YELLOW)</color>"},
      {"Red Draw2", "DRAW 2 <color=#eb346b>(RED)</color>"},
      {"WildNumberShuffle", "TRY SPECIAL CARDS"},
  };
  for (const auto& [card, name] : cases) EXPECT_THAT(StrictModeNotice(MakeCard(card)->LightSideData), HasSubstr(name));
  // A card without a colour falls back to the bare word, with no tint around it.
  EXPECT_THAT(StrictModeNotice(QXCardData(0, QXCardType::FlipDarkNum, QXCardColor::Undefined, 4)),
              HasSubstr("NUMBER 4 (Undefined)"));
}

TEST_F(Plays, AFailedCallIsHeardFromEverySeatAndExplainedOnlyToTheCaller) {
  DealTable(*this);
  const auto played = [this] { return platform.fakeAudio.played.size(); };
  // Sounds are compared with the count just before each message, since those of the deal are in
  // the list already.
  std::size_t before = played();
  Receive("VokFailed", {1});
  Run(0.5);
  EXPECT_TRUE(Shows("KIB?!"));
  EXPECT_GT(played(), before);
  EXPECT_FALSE(Shows("Too early"));

  before = played();
  // The caller is now the own seat, so besides the sound the explanation must appear, which seat
  // 1's failure did not bring.
  Receive("VokFailed", {0});
  RunUntilShown("Too early");
  EXPECT_TRUE(Shows("Call KIB! when you are down to two cards"));
  EXPECT_GT(played(), before);
}

}  // namespace
}  // namespace kib
