/*
 * Turns a list of cards into text by describing each card and joining the pieces with a separator.
 */
#include "standin/match/card_lists.hpp"

#include <functional>

#include <fmt/format.h>

#include "base/text.hpp"

namespace kib::standin {
namespace {

// `describe` goes through std::invoke, so it may be a member of Card or a lambda. No cards give no
// pieces to join.
template <class Describe>
std::string JoinCards(const Cards& cards, std::string_view separator, Describe describe) {
  std::vector<std::string> pieces;
  for (const Card& card : cards) pieces.push_back(std::invoke(describe, card));
  return Join(pieces, separator);
}

}  // namespace

std::string CardLines(const Cards& cards) { return JoinCards(cards, "\n", &Card::Serialize); }

std::string UidList(const Cards& cards) { return JoinCards(cards, ",", &Card::UID); }

// A card without a dark side has 0 as its last number: uid 12 with a light 5 gives "12,5,0".
std::string NumberLines(const Cards& cards) {
  return JoinCards(cards, "\n", [](const Card& card) {
    return fmt::format("{},{},{}", card.UID, FaceOf(card, 0).Number, card.DarkSideData ? card.DarkSideData->Number : 0);
  });
}

}  // namespace kib::standin
