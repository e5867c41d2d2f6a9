#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"

namespace kib {

class Label;
class Node;

/// A label that a player can read, or a graphic that catches the pointer.
struct Sight {
  Node* node;
  /// Null for a hit target without text.
  const Label* label;
  /// As shown, without tags.
  std::string text;
  /// The part that is on screen, in canvas units.
  Rect bounds;
};

/// What is on screen now, back to front. It holds until the next frame.
std::vector<Sight> LookAtScreen();

/// A canvas point on the node where a press reaches the node, or the control that it is a part of.
/// Nothing while it is off screen, covered or deaf.
std::optional<Vec2> ReachablePoint(const Node& node);

/// The frontmost node within the pointer's reach that shows this text, in any case, or whose path ends so.
Node* FindTarget(std::string_view textOrPath);

}  // namespace kib
