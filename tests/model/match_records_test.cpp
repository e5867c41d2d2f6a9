/*
 * Checks the records of a running match: cards, the turn, seats and results, both as text and in
 * the rules that decide what may be played. The sample texts build on each other, a face inside a
 * card and a card inside a seat or turn, so a change to the card format reaches nearly all of
 * them. The turn tests instead set fields directly and ask ValidateTurn or ValidateDraw, using
 * small helpers that make cards with only the light side filled in.
 */
#include <gmock/gmock.h>

#include "model/player_session.hpp"
#include "model/qx_turn_progress.hpp"
#include "model/winners_session.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using enum QXCardType;
using enum QXCardColor;

// The fields are ID, type, colour, number and UID: type 0 is Number and colour 2 is Blue.
const std::string kFace = "{3,0,2,7,57,}";
const std::string kCard = "{{57}\n" + kFace + "\n{4,9,1,2,57,}\n1\n0\n6\n}";
// Most numbers differ from one another, so two fields read in the wrong order would show up in the
// comparison.
const std::string kSeat = "{{p1}\n{Ann}\n2\n3\n4\n5\n6\n7\n8\n{20,9}\n10\n11\n1\n{" + kCard +
                          "\n}\n14\n15\n16\n17\n18\n{https://a/b}\n0\n21\n1\n0\n24\n25\n26\n{calm}\n28\nEnd\n}";

QXCardData Face(QXCardType type, QXCardColor color, int number = 0) { return {0, type, color, number, "held"}; }

// The dark side stays at its default, which matters once FlipSide is 1.
CardPtr Card(const QXCardData& light) {
  auto card = std::make_shared<QXDoubleSidedData>();
  card->LightSideData = light;
  return card;
}

TEST(Card, ReadsAndWritesItsText) {
  const QXDoubleSidedData card(Wire(kCard));
  EXPECT_EQ(card.Face(0), QXCardData(3, Number, Blue, 7, "57"));
  EXPECT_EQ(card.Face(1), QXCardData(4, FlipDarkNum, Red, 2, "57"));
  EXPECT_TRUE(card.UID == "57" && card.BombTicking && !card.IsLocked && card.LockedType == 6);
  EXPECT_EQ(card.Serialize(), Wire(kCard));
  EXPECT_EQ(QXDoubleSidedData().Serialize(), Wire("{MA==\n0\n0\n0\n0\n0\n}"));

  // The UID and two faces are the least a card needs. A face given as 0 is accepted, and
  // LockedType is then -1; with one face missing, reading throws.
  EXPECT_EQ(QXDoubleSidedData(Wire("{{1}\n0\n0}")).LockedType, -1);
  EXPECT_ANY_THROW(QXDoubleSidedData(Wire("{{1}\n0}")));
  for (const char* face : {"", "{3,0,2,7}", "{3,x,2,7,57,}"}) EXPECT_ANY_THROW(QXCardData(Wire(face))) << face;
}

TEST(Card, TypeNamesMatchTheirValues) {
  EXPECT_EQ(ToString(static_cast<QXCardType>(17)), "FlipLightFlipSide");
  EXPECT_EQ(TryParseCardType("WildFastPick"), static_cast<QXCardType>(26));
  // Runs one step past both ends, so values that name no type must not count as wild either.
  for (int value = -1; value <= kCardTypeCount; ++value) {
    const auto type = static_cast<QXCardType>(value);
    EXPECT_EQ(IsWild(type), ToString(type).starts_with("Wild")) << value;
  }
}

TEST(Turn, ReadsAndWritesItsText) {
  const std::string text =
      Wire("{{p1}\n{2}\n{1}\n{4}\n{5}\n{6}\n{7}\n{8}\n{9}\n{0}\n{1}\n{0}\n{p2}\n{uid}\n{15}\n{16}\n{" + kFace +
           "}\n{0}\n{" + kCard + "\n" + kCard + "}\n{20}\n{1}\n}");
  QXTurnProgress t;
  // This place must vanish on reading: the text carries two cards, and Places has to be 2, not 3.
  t.AddPlace(Card({}));
  t.Deserialize(text);
  EXPECT_THAT((std::array{t.TurnTimeLeft, t.CardsToDraw, t.DrawType, t.PileIndex, t.Direction, t.Skips, t.FlipSide,
                          t.LastDrawnCount, t.SwitchWithChosenSlot, t.ActualBotTurnID, t.Places()}),
              ElementsAre(2, 4, 5, 6, 7, 8, 9, 15, 16, 20, 2));
  EXPECT_THAT((std::array{t.ActualPlayer, t.SpecialSender, t.LastProcessedCard}), ElementsAre("p1", "p2", "uid"));
  EXPECT_TRUE(t.TurnPaused && !t.WasDrawing && t.WaitingForColor && !t.WaitingForSwitchWith && t.WaitingForFastPick);
  // The drawn card is given as 0 in the text, which means there is none.
  EXPECT_TRUE(t.LastTableCard && !t.LastDrawnCard);
  EXPECT_EQ(t.Serialize(), text);

  // Reading the text of a fresh turn clears the places left by the one before.
  t.Deserialize(QXTurnProgress().Serialize());
  EXPECT_EQ(t.Places(), 0);
  EXPECT_ANY_THROW(t.Deserialize(Wire("{{p1}\n{2}\n}")));
}

// With no penalty, a card passes by colour, by being wild, or by type and number: a red Skip
// numbered 5 fails on a blue 5. Skips match each other though their numbers, 53 and 50, differ.
// Under draw type 1 a Draw2 answers a Draw2 but a WildDraw4 does not. Once a card has been placed
// in the turn, a red 5 may follow a blue 5, while a blue 6 or a Wild may not.
TEST(Turn, JudgesACardByTableFacePenaltyAndHistory) {
  const QXCardData blue5 = Face(Number, Blue, 5);
  const struct {
    QXCardData table, card;
    int drawType;
    bool placedBefore, allowed;
  } cases[] = {
      {blue5, Face(Number, Blue, 6), 0, false, true},
      {blue5, Face(Number, Red, 5), 0, false, true},
      {blue5, Face(Number, Red, 6), 0, false, false},
      {blue5, Face(Skip, Red, 5), 0, false, false},
      {blue5, Face(WildSight, Undefined), 0, false, true},
      {blue5, Face(FlipLightDraw2, Undefined), 0, false, true},
      {Face(Skip, Blue, 53), Face(Skip, Red, 50), 0, false, true},
      {Face(Draw2, Blue), Face(Draw2, Red), 1, false, true},
      {Face(Draw2, Blue), Face(WildDraw4, Undefined), 1, false, false},
      {blue5, Face(WildDraw4, Undefined), 2, false, true},
      {blue5, Face(Wild, Undefined), 11, false, false},
      {blue5, Face(Number, Red, 5), 0, true, true},
      {blue5, Face(Number, Blue, 6), 0, true, false},
      {blue5, Face(Wild, Undefined), 0, true, false},
  };
  for (const auto& test : cases) {
    QXTurnProgress turn;
    turn.LastTableCard = test.table;
    turn.DrawType = test.drawType;
    if (test.placedBefore) turn.AddPlace(Card(test.table));
    // Subtracting the array's start from the element's address gives the index of the failing
    // case.
    EXPECT_EQ(turn.ValidateTurn(Card(test.card)), test.allowed) << "case " << &test - cases;
  }
}

TEST(Turn, ComparesTheSideInPlay) {
  QXTurnProgress turn;
  turn.FlipSide = 1;
  turn.LastTableCard = Face(FlipDarkNum, Red, 3);
  const CardPtr card = Card(Face(Wild, Undefined));
  // The light side is a Wild, which would be playable, so the refusal proves that the dark side is
  // the one compared.
  EXPECT_FALSE(turn.ValidateTurn(card));
  EXPECT_FALSE(turn.ValidateTurn(nullptr));
  card->DarkSideData = Face(FlipDarkNum, Green, 3);
  EXPECT_TRUE(turn.ValidateTurn(card));
}

TEST(Turn, AllowsOneDrawAndThenOnlyTheDrawnCard) {
  QXTurnProgress turn;
  EXPECT_EQ(turn.ValidateDraw(), 1);
  turn.CardsToDraw = 4;
  EXPECT_EQ(turn.ValidateDraw(), 4);
  turn.WasDrawing = true;
  turn.LastDrawnCount = 1;
  // One draw per turn: once WasDrawing is set, nothing more may be drawn, although CardsToDraw is
  // still 4.
  EXPECT_EQ(turn.ValidateDraw(), 0);

  const CardPtr wild = Card(Face(Wild, Undefined));
  EXPECT_FALSE(turn.ValidateTurn(wild)) << "the drawn card is not known";
  turn.LastDrawnCard = wild->LightSideData;
  EXPECT_TRUE(turn.ValidateTurn(wild));
  // Only the UID changes here, and that alone makes the card a different one from the card drawn.
  turn.LastDrawnCard->UID = "other";
  EXPECT_FALSE(turn.ValidateTurn(wild));
}

TEST(Seat, ReadsAndWritesItsText) {
  PlayerSession s;
  s.Deserialize(Wire(kSeat));
  EXPECT_THAT((std::array{s.Avatar, s.Points, s.Wins, s.Slot, s.Cover, s.NotifySound, s.Team, s.LastRoundPointsInTotal,
                          s.Losses, s.PlayerBarSkin, s.CardSkin, s.WinEffect, s.Throphies, s.XP, s.Badge, s.BotSpeed,
                          s.Likes, s.PlayerDBID, s.UncoveredRounds}),
              ElementsAre(2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15, 16, 17, 18, 21, 24, 25, 26, 28));
  EXPECT_THAT((std::array{s.PlayerID, s.Nickname, s.Mood}), ElementsAre("p1", "Ann", "calm"));
  EXPECT_THAT(s.LastRoundPoints, ElementsAre(20, 9));
  EXPECT_TRUE(s.Disconnected && !s.VIP && s.IsBot && !s.RealisticBot && s.HasCustomAvatar());

  const std::string list = SerializeSeatList({s, s});
  EXPECT_EQ(list, Wire("{" + kSeat + "\n" + kSeat + "}"));
  // Splitting gives the seats still encoded, ready to be passed to Deserialize one at a time.
  EXPECT_THAT(SplitSeatList(list), ElementsAre(Wire(kSeat), Wire(kSeat)));

  s.RemoveCard(s.Cards.at(0)->UID);
  // A seat without cards writes 0 in place of the list, so the whole card entry with its line feed
  // gives way to that one character.
  EXPECT_EQ(s.Serialize(), Wire(Replace(kSeat, kCard + "\n", "0")));
}

TEST(Seat, StopsReadingAtABadLine) {
  PlayerSession seat;
  seat.Deserialize(Wire(kSeat));
  // Reading stops at x, the points. Name and avatar before it are already taken over, points and
  // wins keep their old 3 and 4, and the 99 after it is never reached. The cards are emptied even
  // so.
  seat.Deserialize(Wire("{{p2}\n{Bob}\n9\nx\n99\n}"));
  EXPECT_TRUE(seat.Nickname == "Bob" && seat.Avatar == 9 && seat.Points == 3 && seat.Wins == 4 && seat.Cards.empty());
}

TEST(Results, ReadAndWriteTheirText) {
  WinnersSession results;
  // A round without winners is written as -1, and reading it back gives an empty list instead of a
  // winner numbered -1.
  EXPECT_EQ(results.Serialize(), Wire("{0\n-1\n}"));
  results.Deserialize(Wire("{1\n2,5\n}"));
  EXPECT_TRUE(results.Finished);
  EXPECT_THAT(results.WinnersOfRound, ElementsAre(2, 5));
  EXPECT_EQ(results.Serialize(), Wire("{1\n2,5\n}"));
  results.Deserialize(Wire("{0\n-1\n}"));
  EXPECT_TRUE(!results.Finished && results.WinnersOfRound.empty());
  EXPECT_ANY_THROW(results.Deserialize(Wire("{1\n2,x\n}")));
}

}  // namespace
}  // namespace kib
