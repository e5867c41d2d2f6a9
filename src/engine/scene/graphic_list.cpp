/*
 * Walks a node tree depth first into a flat list of graphics, each with the layering it inherits,
 * then sorts the list by order. Given an occlusion, the walk asks the front children of a large
 * node whether they hide their earlier siblings, and passes those by. What was passed by is noted
 * on the way and checked against the finished list; if the check fails, a second walk without the
 * occlusion lists everything.
 */
#include "engine/scene/graphic_list.hpp"

#include <algorithm>

namespace kib {
namespace {

/// Below this many children a guess at what they hide costs about what walking them does.
constexpr std::size_t kManyChildren = 8;
/// How many children from the front may hide nothing before the guess gives up.
constexpr int kIdleGuesses = 4;

}  // namespace

// A flattened node, for instance one scaled to 0, has no inverse, and `isnormal` also turns away
// infinite and NaN determinants. The clip is tested in canvas units, so `HitMargin` widens the
// node's rectangle but never the clip.
bool PlacedGraphic::IsHitAt(Vec2 canvasPoint) const {
  if (!takesHits || !graphic->TakesHits || !std::isnormal(toCanvas.Determinant())) return false;
  if (clip && !clip->Contains(canvasPoint)) return false;
  return graphic->GetNode().LocalRect().Grown(graphic->HitMargin).Contains(toCanvas.Inverse().Apply(canvasPoint));
}

std::optional<std::size_t> Hits::Lowest(const std::vector<PlacedGraphic>& graphics) {
  for (std::size_t index = graphics.size(); index-- > 0;) {
    if (graphics[index].IsHitAt(point_)) return index;
  }
  return std::nullopt;
}

const std::vector<PlacedGraphic>& GraphicList::Collect(const Node& root, Occlusion* occlusion) {
  graphics_.clear();
  passed_ = false;
  Visit(root, {}, occlusion);
  Sort();
  if (!passed_) return graphics_;

  // What was passed by would have stood below the lowest graphic that the reader sees, or the guess was wrong and
  // the tree is walked whole.
  const std::optional<std::size_t> lowest = occlusion->Lowest(graphics_);
  if (lowest) {
    const PlacedGraphic& floor = graphics_[*lowest];
    // Within one order the place in the tree decides: if 3 graphics were listed when children were
    // last passed by, a floor with sequence 3 or more lies above them, but one with sequence 2
    // does not.
    if (passedOrder_ < floor.order || (passedOrder_ == floor.order && passedBefore_ <= floor.sequence)) {
      return graphics_;
    }
  }
  graphics_.clear();
  passed_ = false;
  Visit(root, {}, nullptr);
  Sort();
  return graphics_;
}

void GraphicList::Sort() {
  // The sort must be stable, since graphics of one order keep the order of the tree.
  if (!std::ranges::is_sorted(graphics_, {}, &PlacedGraphic::order)) {
    std::ranges::stable_sort(graphics_, {}, &PlacedGraphic::order);
  }
}

Layering GraphicList::Inherit(const Node& node, const Layering& inherited) {
  Layering layering = inherited;
  // Comes before the components adjust anything, because `Clip` measures its bounds with the
  // node's own transform.
  layering.toCanvas = inherited.toCanvas * node.ToParent();
  for (const auto& component : node.components_) {
    if (component->enabled_) component->Adjust(layering);
  }
  return layering;
}

void GraphicList::Visit(const Node& node, const Layering& inherited, Occlusion* occlusion) {
  const Layering layering = Inherit(node, inherited);
  for (const auto& component : node.components_) {
    if (Graphic* graphic = component->enabled_ ? component->AsGraphic() : nullptr) {
      graphics_.push_back({layering, graphic, graphics_.size()});
    }
  }

  const auto& children = node.children_;
  int hiddenOrder = 0;
  const std::size_t hidden =
      occlusion && children.size() >= kManyChildren ? HiddenChildren(node, layering, *occlusion, hiddenOrder) : 0;
  std::size_t first = 0;
  // A graphic takes the order of the nearest canvas above it that has one, else the node's.
  const auto highest = [&layering](const Node& below) {
    return std::max(layering.order, below.HighestOrder().value_or(layering.order));
  };
  // If even the highest order on or below this node does not exceed the hider's, the hidden
  // children are skipped in one step; otherwise each is judged by its own highest order.
  if (hidden > 0 && highest(node) <= hiddenOrder) {
    Pass(highest(node));
    first = hidden;
  }
  for (std::size_t index = first; index < children.size(); ++index) {
    const Node& child = *children[index];
    if (!child.active_) continue;
    if (index < hidden && highest(child) <= hiddenOrder) {
      Pass(highest(child));
      continue;
    }
    Visit(child, layering, occlusion);
  }
}

std::size_t GraphicList::HiddenChildren(const Node& node, const Layering& layering, Occlusion& occlusion,
                                        int& order) const {
  occlusion.Restart();
  int idle = 0;
  for (std::size_t index = node.children_.size(); index-- > 0 && idle < kIdleGuesses;) {
    const Node& child = *node.children_[index];
    if (!child.active_) {
      ++idle;
      continue;
    }
    const Layering own = Inherit(child, layering);
    bool hides = false;
    for (auto component = child.components_.rbegin(); component != child.components_.rend(); ++component) {
      Graphic* graphic = (*component)->enabled_ ? (*component)->AsGraphic() : nullptr;
      if (!graphic) continue;
      switch (occlusion.Hides({own, graphic})) {
        case Occlusion::Verdict::All:
          // The index doubles as a count: when child 15 of 20 hides all, children 0 to 14 are the
          // hidden ones.
          order = own.order;
          return index;
        case Occlusion::Verdict::Keep:
          return 0;
        case Occlusion::Verdict::Some:
          hides = true;
          break;
        case Occlusion::Verdict::Nothing:
          break;
      }
    }
    if (!hides) ++idle;
  }
  return 0;
}

void GraphicList::Pass(int order) {
  passedOrder_ = passed_ ? std::max(passedOrder_, order) : order;
  passed_ = true;
  // The list only grows during a walk, so the latest size is also the largest.
  passedBefore_ = graphics_.size();
}

}  // namespace kib
