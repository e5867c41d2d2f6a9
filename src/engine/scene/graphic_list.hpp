#pragma once

#include <vector>

#include "engine/scene/graphic.hpp"
#include "engine/scene/layering.hpp"

namespace kib {

struct PlacedGraphic : Layering {
  Graphic* graphic;

  bool IsHitAt(Vec2 canvasPoint) const;
};

/// The running graphics of a tree from back to front, transparent ones included.
class GraphicList {
 public:
  /// The result holds until the next call, or until something is destroyed.
  const std::vector<PlacedGraphic>& Collect(const Node& root);

 private:
  void Visit(const Node& node, const Layering& inherited);

  std::vector<PlacedGraphic> graphics_;
};

}  // namespace kib
