#pragma once

#include "standin/rules/cards.hpp"

namespace kib {
class Random;
}

namespace kib::standin {

class RuleSet;

/// Where every card lies when a round begins.
struct Deal {
  std::vector<Cards> hands;
  /// Drawn from the back.
  Cards pile;
  Card start;
};

/// Builds the deck that the rules ask for, shuffles and deals it. The start card is a number card. A deck too small
/// for the table is filled up with number cards, and so is the shorter side of a two-sided one.
Deal DealCards(const RuleSet& rules, int seats, Random& random);

}  // namespace kib::standin
