/*
 * Bundles a card's face with its slot, state and position as plain public values.
 */
#pragma once

#include "model/local/vok.hpp"

namespace kib {

/// A card of the `Vok` model.
struct VokCardEx {
  VokCardEx(int id, int number, int slot, Vok::CardState state, Vok::CardPosition position, Vok::CardColor color,
            Vok::CardType type)
      : CardNumber(number),
        Slot(slot),
        ID(id),
        CardState(state),
        CardPosition(position),
        CardColor(color),
        CardType(type) {}
  // Here the number comes last, not second. The card starts in slot 0 with state and position both
  // `InHolder`.
  VokCardEx(int id, Vok::CardType type, Vok::CardColor color, int number)
      : VokCardEx(id, number, 0, Vok::CardState::InHolder, Vok::CardPosition::InHolder, color, type) {}

  int CardNumber;
  int Slot;
  int ID;
  Vok::CardState CardState;
  Vok::CardPosition CardPosition;
  Vok::CardColor CardColor;
  Vok::CardType CardType;
};

}  // namespace kib
