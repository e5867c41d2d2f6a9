/*
 * Classifies cards: which wilds are special, how many points a face counts and which penalty it
 * brings.
 */
#include "standin/rules/cards.hpp"

#include <algorithm>

#include "model/qx_turn_progress.hpp"

namespace kib::standin {
namespace {

using enum QXCardType;

constexpr int kPointsOfSymbol = 25;

constexpr Penalty kPenalties[] = {
    {Draw2, DrawTypes::kDraw2, 2},
    {WildDraw4, DrawTypes::kWildDraw4, 4},
    {WildDouble, DrawTypes::kWildDouble, 0},
    {WildFind0, DrawTypes::kWildFind0, 0},
    {FlipLightDraw2, DrawTypes::kFlipLightDraw2, 2},
    {FlipDarkDraw5, DrawTypes::kFlipDarkDraw5, 5},
    {FlipLightDraw1, DrawTypes::kFlipLightDraw1, 1},
    {FlipDarkDrawColor, DrawTypes::kFlipDarkDrawColor, 0},
};

}  // namespace

bool IsSpecial(QXCardType type) { return IsWild(type) && type != Wild && type != WildDraw4; }

// A 7 counts 7 and a zero counts nothing, while any other face counts 25, whatever its Number.
int PointsOf(const QXCardData& face) { return IsNumbered(face.Type) ? face.Number : kPointsOfSymbol; }

const Penalty* PenaltyOf(QXCardType type) {
  // The result points into the constant table, so it stays valid and nobody has to free it.
  const auto* found = std::ranges::find(kPenalties, type, &Penalty::type);
  return found == std::end(kPenalties) ? nullptr : found;
}

}  // namespace kib::standin
