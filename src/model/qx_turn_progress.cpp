/*
 * Carries the state of a turn through an `RJMMessage` and decides what a player may do in it.
 * `Serialize` and `Deserialize` must keep the same field order, as their calls name no fields. The
 * checks for drawing and placing only read the state: a penalty, the cards placed so far and a
 * card just drawn each narrow what is allowed.
 */
#include "model/qx_turn_progress.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/rjm_message.hpp"

namespace kib {
namespace {

constexpr std::pair<int, QXCardType> kAnswers[] = {
    {DrawTypes::kDraw2, QXCardType::Draw2},
    {DrawTypes::kWildDraw4, QXCardType::WildDraw4},
    {DrawTypes::kWildDouble, QXCardType::WildDouble},
    {DrawTypes::kWildFind0, QXCardType::WildFind0},
    {DrawTypes::kFlipLightDraw2, QXCardType::FlipLightDraw2},
    {DrawTypes::kFlipDarkDraw5, QXCardType::FlipDarkDraw5},
    {DrawTypes::kFlipLightDraw1, QXCardType::FlipLightDraw1},
    {DrawTypes::kFlipDarkDrawColor, QXCardType::FlipDarkDrawColor},
};

bool MayAnswer(int drawType, QXCardType type) {
  for (const auto& [penalty, answer] : kAnswers) {
    if (penalty == drawType) return type == answer;
  }
  // Reached for types that are not in the table: `kNone`, 0, allows every card, and
  // `kUnanswerable`, 11, allows none.
  return drawType != DrawTypes::kUnanswerable;
}

bool IsSameKind(const QXCardData& face, const QXCardData& table) {
  // The number counts only for numbered types: there 7 matches 7 but not 8, whatever the colours.
  return face.Type == table.Type && (!IsNumbered(face.Type) || face.Number == table.Number);
}

std::optional<QXCardData> ReadFace(std::string_view line) {
  if (line == kNothing) return std::nullopt;
  return QXCardData(line);
}

}  // namespace

std::string QXTurnProgress::Serialize() const {
  RJMMessage message;
  message.Append(ActualPlayer);
  message.Append(TurnTimeLeft);
  message.Append(TurnPaused);
  message.Append(CardsToDraw);
  message.Append(DrawType);
  message.Append(PileIndex);
  message.Append(Direction);
  message.Append(Skips);
  message.Append(FlipSide);
  message.Append(WasDrawing);
  message.Append(WaitingForColor);
  message.Append(WaitingForSwitchWith);
  message.Append(SpecialSender);
  message.Append(LastProcessedCard);
  message.Append(LastDrawnCount);
  message.Append(SwitchWithChosenSlot);
  message.Append(SerializeFace(LastTableCard));
  message.Append(SerializeFace(LastDrawnCard));
  message.Append(JoinOr(kNothing, PlaceHistory, "\n", [](const CardPtr& card) { return card->Serialize(); }));
  message.Append(ActualBotTurnID);
  message.Append(WaitingForFastPick);
  return message.Serialize();
}

void QXTurnProgress::Deserialize(std::string_view text) {
  RJMMessage message(text);
  ActualPlayer = message.GetAnotherString();
  TurnTimeLeft = message.GetAnotherInt();
  TurnPaused = message.GetAnotherBool();
  CardsToDraw = message.GetAnotherInt();
  DrawType = message.GetAnotherInt();
  PileIndex = message.GetAnotherInt();
  Direction = message.GetAnotherInt();
  Skips = message.GetAnotherInt();
  FlipSide = message.GetAnotherInt();
  WasDrawing = message.GetAnotherBool();
  WaitingForColor = message.GetAnotherBool();
  WaitingForSwitchWith = message.GetAnotherBool();
  SpecialSender = message.GetAnotherString();
  LastProcessedCard = message.GetAnotherString();
  LastDrawnCount = message.GetAnotherInt();
  SwitchWithChosenSlot = message.GetAnotherInt();
  LastTableCard = ReadFace(message.GetAnotherString());
  LastDrawnCard = ReadFace(message.GetAnotherString());
  PlaceHistory.clear();
  if (const std::string history = message.GetAnotherString(); history != kNothing) {
    // These are new card objects, so they match the cards of a hand by UID, not by pointer.
    for (const std::string_view card : SplitViews(history, '\n')) AddPlace(std::make_shared<QXDoubleSidedData>(card));
  }
  ActualBotTurnID = message.GetAnotherInt();
  WaitingForFastPick = message.GetAnotherBool();
}

// Nothing can be drawn after a draw or a placement. Otherwise a `CardsToDraw` of 4 gives 4, and 0
// gives 1, the plain draw without a penalty.
int QXTurnProgress::ValidateDraw() const { return WasDrawing || !PlaceHistory.empty() ? 0 : std::max(CardsToDraw, 1); }

bool QXTurnProgress::ValidateTurn(const CardPtr& card) const {
  if (!card) Log::Debug("Card Data Null");
  return card && ValidateTurn(*card);
}

bool QXTurnProgress::ValidateTurn(const QXDoubleSidedData& card) const {
  if (!LastTableCard) Log::Debug("last is null");
  const auto& face = card.Face(FlipSide);
  if (!face) {
    Log::Debug("turn is null");
    return false;
  }

  // The penalty comes first, so it also limits further cards of the same turn.
  if (!MayAnswer(DrawType, face->Type)) return false;
  // After the first card, a matching colour is no longer enough: further cards must be of the same
  // kind as the table card.
  if (!PlaceHistory.empty()) return LastTableCard && IsSameKind(*face, *LastTableCard);
  // After a draw of exactly one card, that card alone may be placed first; if it is unknown, none
  // may. After a larger draw, the other cards stay open to the rules below.
  if (WasDrawing && LastDrawnCount == 1 && (!LastDrawnCard || face->UID != LastDrawnCard->UID)) return false;
  if (GoesOnAnyColor(face->Type) || !LastTableCard) return true;
  // The line before has returned if there is no table card, so it can be read here.
  return face->Color == LastTableCard->Color || IsSameKind(*face, *LastTableCard);
}

}  // namespace kib
