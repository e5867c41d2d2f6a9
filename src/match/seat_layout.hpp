#pragma once

#include <span>

#include "model/card_holder_info.hpp"

namespace kib {

/// Where one seat's bar and hand go, as indices into the match scene's positions.
struct SeatPlace {
  int bar = 0;
  CardHolderInfo hand;

  bool IsInTopRow() const { return bar == 3 || bar == 4; }
};

/// The places at a table of that many seats, clockwise from the local player's. Empty unless there are 1 to 8.
std::span<const SeatPlace> SeatLayout(int seatCount);

/// The edge of the screen that a hand lies along.
enum class TableSide { Bottom, Left, Top, Right };

struct HandAnchor {
  TableSide side = TableSide::Bottom;
  int blocker = 0;
};

/// Throws for a position that does not exist.
HandAnchor HandAnchorAt(int slot, bool full);

}  // namespace kib
