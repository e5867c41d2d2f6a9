#pragma once

#include <array>
#include <cstddef>

#include "base/color.hpp"

namespace kib {

/// A card model of its own. Its values differ from those that travel in messages.
class Vok {
 public:
  enum class CardColor { Blue, Yellow, Red, Green, Wild };
  enum class CardType { Number, Draw2, Reverse, Skip, Wild, WildDraw4, WildDouble, WildFind0, WildSwitch };
  enum class CardState { InHolder, Interacting, InGameAnimation, InHands };
  enum class CardPosition { InHolder, OnTable };

  struct PrototypeCard {
    PrototypeCard(int id, CardType type, CardColor color, int number)
        : PrototypeType(type), PrototypeColor(color), PrototypeNumber(number), ListID(id) {}

    CardType PrototypeType;
    CardColor PrototypeColor;
    int PrototypeNumber;
    int ListID;
  };

  /// In the order of `CardColor`.
  static constexpr std::array cardColors{Color::Hex(0x2C66EC), Color::Hex(0xECE62C), Color::Hex(0xF52E1F),
                                         Color::Hex(0x2CEC5A)};

  /// Blue for what has no colour of its own.
  static constexpr Color GetCardColor32(CardColor color) {
    const auto index = static_cast<std::size_t>(color);
    return index < cardColors.size() ? cardColors[index] : cardColors.front();
  }
};

}  // namespace kib
