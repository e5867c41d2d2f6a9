/*
 * A plain value of type, colour and number that can write itself as text.
 */
#pragma once

#include <string>

#include "model/card_enums.hpp"

namespace kib {

/// One placed face.
struct QXTurnInfo {
  std::string Serialize() const;

  QXCardType CardType = QXCardType::Number;
  QXCardColor CardColor = QXCardColor::Green;
  int CardNumber = 0;
};

}  // namespace kib
