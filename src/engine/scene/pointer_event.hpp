#pragma once

#include "base/geometry.hpp"
#include "platform/input_event.hpp"

namespace kib {

class Node;

/// Positions are in canvas units from the centre of the screen.
struct PointerEvent {
  Vec2 position;
  /// The way since the last event of this drag.
  Vec2 delta;
  Vec2 pressPosition;
  PointerButton button = PointerButton::Primary;
  float wheel = 0;
  /// The node of the graphic under the pointer, if any.
  Node* target = nullptr;

  bool IsPrimary() const { return button == PointerButton::Primary; }
  /// Leaves the event to the nodes above.
  void Pass() const { passed = true; }

  mutable bool passed = false;
};

}  // namespace kib
