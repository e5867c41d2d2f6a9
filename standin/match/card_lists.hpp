#pragma once

#include <string>

#include "standin/rules/cards.hpp"

namespace kib::standin {

/// One card text on each line.
std::string CardLines(const Cards& cards);
/// The uids, separated by commas.
std::string UidList(const Cards& cards);
/// On each line a uid and the numbers of the card's light and dark face.
std::string NumberLines(const Cards& cards);

}  // namespace kib::standin
