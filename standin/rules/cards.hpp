#pragma once

#include <array>
#include <vector>

#include "model/qx_double_sided_data.hpp"

namespace kib::standin {

using Card = QXDoubleSidedData;
using Cards = std::vector<Card>;

inline constexpr std::array kColors{QXCardColor::Green, QXCardColor::Red, QXCardColor::Blue, QXCardColor::Yellow};
inline constexpr int kHighestNumber = 9;

/// The face in play while the table shows `side`.
inline const QXCardData& FaceOf(const Card& card, int side) { return card.Face(side).value(); }
inline QXCardData& FaceOf(Card& card, int side) { return card.Face(side).value(); }

/// One of the wild cards that a lobby may add to the pile.
bool IsSpecial(QXCardType type);
int PointsOf(const QXCardData& face);

/// What a card makes the next player draw.
struct Penalty {
  QXCardType type;
  /// The turn state's `DrawType` while it waits.
  int drawType;
  /// 0 where the number is only known when the cards are drawn.
  int cards;
};

/// Null for a card that makes nobody draw.
const Penalty* PenaltyOf(QXCardType type);

}  // namespace kib::standin
