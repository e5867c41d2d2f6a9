/*
 * Holds the fixed tables that map a number of seats to bar and hand positions, and a hand position
 * to its screen edge and blocker. The slot and the full flag from a layout are what the second
 * lookup takes, so the tables must agree.
 */
#include "match/seat_layout.hpp"

#include <array>
#include <vector>

#include "model/player_session.hpp"

namespace kib {
namespace {

constexpr float kSmall = 0.7f;

// Full hands use slots 0 to 3 and reduced ones 0 to 7, each with its own numbering.
constexpr CardHolderInfo Full(int slot, float scale = 1) { return {.Full = true, .Slot = slot, .Scale = scale}; }
constexpr CardHolderInfo Reduced(int slot) { return {.Full = false, .Slot = slot, .Scale = kSmall}; }

}  // namespace

std::span<const SeatPlace> SeatLayout(int seatCount) {
  // Row n - 1 serves n seats: two seats use bars 0 and 4. The table is static, so the returned
  // span stays valid.
  static const std::array<std::vector<SeatPlace>, kMaxSeats> kLayouts{{
      {{0, Full(0)}},
      {{0, Full(0)}, {4, Full(2)}},
      {{0, Full(0)}, {2, Full(1)}, {4, Full(2)}},
      {{0, Full(0)}, {2, Full(1)}, {4, Full(2)}, {6, Full(3)}},
      {{0, Full(0)}, {2, Full(1, kSmall)}, {3, Reduced(3)}, {4, Reduced(4)}, {5, Full(3, kSmall)}},
      {{0, Full(0)}, {1, Reduced(1)}, {2, Reduced(2)}, {4, Full(2, kSmall)}, {5, Reduced(5)}, {6, Reduced(6)}},
      {{0, Full(0)},
       {1, Reduced(1)},
       {2, Reduced(2)},
       {3, Reduced(3)},
       {4, Reduced(4)},
       {5, Reduced(5)},
       {6, Reduced(6)}},
      {{0, Reduced(0)},
       {1, Reduced(1)},
       {2, Reduced(2)},
       {3, Reduced(3)},
       {4, Reduced(4)},
       {5, Reduced(5)},
       {6, Reduced(6)},
       {7, Reduced(7)}},
  }};
  if (seatCount < 1 || seatCount > kMaxSeats) return {};
  return kLayouts[seatCount - 1];
}

HandAnchor HandAnchorAt(int slot, bool full) {
  using enum TableSide;
  static constexpr std::array<HandAnchor, 4> kFull{{{Bottom, 0}, {Left, 1}, {Top, 2}, {Right, 3}}};
  static constexpr std::array<HandAnchor, kMaxSeats> kReduced{
      {{Bottom, 7}, {Left, 4}, {Left, 8}, {Top, 5}, {Top, 5}, {Right, 9}, {Right, 6}, {Bottom, 7}}};
  // A negative slot becomes a huge index, so at throws for it too.
  return full ? kFull.at(slot) : kReduced.at(slot);
}

}  // namespace kib
