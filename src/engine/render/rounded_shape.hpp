#pragma once

#include "engine/render/patch.hpp"

namespace kib {

class Painter;
struct AtlasRegion;

/// A white rectangle with round corners and a smooth edge.
struct RoundedShape {
  Rect rect;
  float radius = 0;
  /// How far a soft edge reaches to either side.
  float blur = 0;
  /// Above 0, only a line of this width along the inside of the edge.
  float stroke = 0;
  /// The line runs along the top only, and thins out round the corners.
  bool topOnly = false;

  /// Nine slices of one corner's picture, which shapes of any size share.
  Patch ToPatch(Painter& painter) const;
  /// The part of `region`, laid over `placed`, that lies within the shape.
  Patch CutOut(const AtlasRegion& region, const Rect& placed, float pixelsPerUnit) const;

  float FittedRadius() const { return std::max(0.0f, std::min({radius, rect.width / 2, rect.height / 2})); }
};

}  // namespace kib
