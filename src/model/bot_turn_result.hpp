#pragma once

#include <vector>

#include "model/qx_double_sided_data.hpp"

namespace kib {

/// One turn that a bot could play.
struct BotTurnResult {
  /// The turn plays out the whole hand.
  bool WonAfter = false;
  /// A card of the same type as the turn's last one stays in the hand.
  bool HaveColorAfter = false;
  int PointsPlaced = 0;
  /// In the order in which they would be placed.
  std::vector<CardPtr> Cards;
};

}  // namespace kib
