/*
 * Moves a node's scale frame by frame; PopScale runs ScaleSteadily up to the peak, then from there
 * to rest.
 */
#include "engine/animation/pop_scale.hpp"

#include "engine/scene/time.hpp"

namespace kib {

Routine ScaleSteadily(Ref<Node> node, float from, float to, float speed) {
  for (float scale = from; node; scale = MoveAtSpeed(scale, to, speed)) {
    node->SetScale(scale);
    // The node has already been given `to` itself here.
    if (scale == to) break;
    co_await NextFrame();
  }
}

Routine PopScale(Ref<Node> node, PopShape shape) {
  co_await ScaleSteadily(node, shape.from, shape.peak, shape.growth);
  co_await ScaleSteadily(node, shape.peak, shape.rest, shape.shrinkage);
}

}  // namespace kib
