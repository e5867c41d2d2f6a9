/*
 * Writes the start height at once, then moves towards the target each frame until the two are
 * equal.
 */
#include "match/results/slide.hpp"

#include "engine/scene/time.hpp"

namespace kib {

Routine SlideVertically(Ref<Node> node, float from, float to, float speed) {
  for (float y = from;; y = MoveAtSpeed(y, to, speed)) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
    if (y == to) co_return;
    co_await NextFrame();
  }
}

}  // namespace kib
