#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

/// Three scales, and the speeds between them in scale a second.
struct PopShape {
  float from = 0;
  float peak = 0;
  float rest = 1;
  float growth = 0;
  float shrinkage = 0;
};

/// These end early when the node goes.
Routine ScaleSteadily(Ref<Node> node, float from, float to, float speed);
/// Grows the node past its resting scale, and lets it settle.
Routine PopScale(Ref<Node> node, PopShape shape);

}  // namespace kib
