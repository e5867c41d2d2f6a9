#pragma once

#include "base/color.hpp"
#include "base/geometry.hpp"

namespace kib {

/// A copy of a shape behind it: soft with a blur, a ledge without one, a glow when bright and not offset.
struct Shadow {
  Color color{0, 0, 0, 0};
  /// y is up, so a shadow below has a negative y.
  Vec2 offset;
  /// How far the soft edge reaches to either side of the shape's edge.
  float blur = 0;
  float spread = 0;

  bool operator==(const Shadow&) const = default;
};

}  // namespace kib
