#include "engine/scene/graphic_list.hpp"

#include <algorithm>

namespace kib {

bool PlacedGraphic::IsHitAt(Vec2 canvasPoint) const {
  if (!takesHits || !graphic->TakesHits || !std::isnormal(toCanvas.Determinant())) return false;
  if (clip && !clip->Contains(canvasPoint)) return false;
  return graphic->GetNode().LocalRect().Grown(graphic->HitMargin).Contains(toCanvas.Inverse().Apply(canvasPoint));
}

const std::vector<PlacedGraphic>& GraphicList::Collect(const Node& root) {
  graphics_.clear();
  Visit(root, {});
  if (!std::ranges::is_sorted(graphics_, {}, &PlacedGraphic::order)) {
    std::ranges::stable_sort(graphics_, {}, &PlacedGraphic::order);
  }
  return graphics_;
}

void GraphicList::Visit(const Node& node, const Layering& inherited) {
  Layering layering = inherited;
  layering.toCanvas = inherited.toCanvas * node.ToParent();
  for (const auto& component : node.components_) {
    if (component->enabled_) component->Adjust(layering);
  }
  for (const auto& component : node.components_) {
    if (Graphic* graphic = component->enabled_ ? component->AsGraphic() : nullptr) {
      graphics_.push_back({layering, graphic});
    }
  }
  for (const auto& child : node.children_) {
    if (child->active_) Visit(*child, layering);
  }
}

}  // namespace kib
