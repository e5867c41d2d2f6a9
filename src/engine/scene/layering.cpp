/*
 * Each component here narrows or replaces part of the layering that its node hands on to graphics
 * and children.
 */
#include "engine/scene/layering.hpp"

#include <utility>

#include "base/math.hpp"
#include "engine/scene/node.hpp"

namespace kib {

void Fade::Adjust(Layering& layering) const {
  layering.alpha *= Clamp01(Alpha);
  layering.takesHits &= TakesHits;
  layering.interactable &= Interactable;
}

void Clip::Adjust(Layering& layering) const {
  const Rect bounds = layering.toCanvas.Bounds(GetNode().LocalRect());
  layering.clip = layering.clip ? layering.clip->Intersection(bounds) : bounds;
}

void Canvas::SetOrder(std::optional<int> order) {
  if (std::exchange(order_, order) != order) GetNode().ForgetOrders();
}

void Canvas::Adjust(Layering& layering) const {
  if (!order_) return;
  layering.order = *order_;
  // Clips from higher nodes end here, while a `Clip` that comes later on this same node cuts
  // again.
  layering.clip.reset();
}

}  // namespace kib
