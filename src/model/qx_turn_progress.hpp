#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/qx_double_sided_data.hpp"

namespace kib {

/// The values of `QXTurnProgress::DrawType`, each named after the only card type that may answer the penalty.
namespace DrawTypes {
inline constexpr int kNone = 0;
inline constexpr int kDraw2 = 1;
inline constexpr int kWildDraw4 = 2;
inline constexpr int kWildDouble = 9;
inline constexpr int kWildFind0 = 10;
inline constexpr int kUnanswerable = 11;
inline constexpr int kFlipLightDraw2 = 22;
inline constexpr int kFlipDarkDraw5 = 55;
inline constexpr int kFlipLightDraw1 = 111;
inline constexpr int kFlipDarkDrawColor = 1000;
}  // namespace DrawTypes

/// The state of the current turn as the server sends it, and the check of what may be played in it.
class QXTurnProgress {
 public:
  std::string Serialize() const;
  /// Replaces the fields one by one, so those before an error keep their new values.
  void Deserialize(std::string_view text);

  int Places() const { return static_cast<int>(PlaceHistory.size()); }
  /// The copy has a history of its own, of the same cards.
  QXTurnProgress Clone() const { return *this; }
  void AddPlace(CardPtr card) { PlaceHistory.push_back(std::move(card)); }
  void ClearTurnHistory() { PlaceHistory.clear(); }

  /// How many cards a draw takes now; 0 when drawing is not allowed.
  int ValidateDraw() const;
  /// Whether the card may be placed now.
  bool ValidateTurn(const CardPtr& card) const;
  bool ValidateTurn(const QXDoubleSidedData& card) const;

  /// The cards placed so far in this turn, oldest first.
  std::vector<CardPtr> PlaceHistory;
  /// The id of the player whose turn it is.
  std::string ActualPlayer = "0";
  int TurnTimeLeft = 10;
  bool TurnPaused = false;
  /// The stacked draw penalty.
  int CardsToDraw = 0;
  int DrawType = DrawTypes::kNone;
  int PileIndex = 0;
  int Direction = 0;
  int Skips = 0;
  /// 0 for the light side, anything else for the dark side.
  int FlipSide = 0;
  bool WasDrawing = false;
  bool WaitingForColor = false;
  bool WaitingForSwitchWith = false;
  bool WaitingForFastPick = false;
  /// The id of the player who sent the pending special card.
  std::string SpecialSender;
  /// The UID of the card that the server processed last.
  std::string LastProcessedCard;
  int LastDrawnCount = 0;
  int SwitchWithChosenSlot = 0;
  /// The server's number for the bot turn in progress; every bot message repeats it.
  int ActualBotTurnID = 0;
  /// The top of the discard pile, on the side in play.
  std::optional<QXCardData> LastTableCard;
  std::optional<QXCardData> LastDrawnCard;
};

}  // namespace kib
