#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

/// A scale that rises to a peak and falls back, at steady speeds in scale a second.
struct Swell {
  float start = 1;
  float peak = 1;
  float end = 1;
  float riseSpeed = 1;
  float fallSpeed = 1;
};

/// Ends early when the node goes.
Routine PlaySwell(Ref<Node> node, Swell swell);

}  // namespace kib
