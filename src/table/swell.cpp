/*
 * Drives a node's scale up to a peak and back down, one step a frame.
 */
#include "table/swell.hpp"

#include "engine/scene/time.hpp"

namespace kib {

Routine PlaySwell(Ref<Node> node, Swell swell) {
  for (float scale = swell.start; node && scale < swell.peak; scale += swell.riseSpeed * Time::Delta()) {
    node->SetScale(scale);
    co_await NextFrame();
  }
  for (float scale = swell.peak; node && scale > swell.end; scale -= swell.fallSpeed * Time::Delta()) {
    node->SetScale(scale);
    co_await NextFrame();
  }
  // The fall loop stops before writing the end value, so it is set here.
  if (node) node->SetScale(swell.end);
}

}  // namespace kib
