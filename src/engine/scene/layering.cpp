#include "engine/scene/layering.hpp"

#include "base/math.hpp"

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

void Canvas::Adjust(Layering& layering) const {
  if (!Order) return;
  layering.order = *Order;
  layering.clip.reset();
}

}  // namespace kib
