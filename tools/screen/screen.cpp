/*
 * Finds out what a player can see and press by reading the graphics that Stage has placed, from
 * back to front. LookAtScreen lists readable labels and hit targets, and ReachablePoint tests
 * points of a node against whatever lies in front. FindTarget combines both: it collects nodes by
 * path and by visible text, then returns the last one that can be pressed.
 */
#include "tools/screen/screen.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"

namespace kib {
namespace {

constexpr float kFaintestVisible = 0.05f;
constexpr int kProbesPerSide = 9;

/// The node itself when it or something in it catches the pointer, else the nearest such node above it.
const Node& ControlOf(const Node& node, const std::vector<PlacedGraphic>& graphics) {
  // A label in a button may catch nothing itself. The climb then ends at the button, whose
  // background does. The root is returned if nothing on the way catches.
  const bool catches = std::ranges::any_of(graphics, [&](const PlacedGraphic& placed) {
    return placed.graphic->TakesHits && placed.graphic->GetNode().IsWithin(node);
  });
  return catches || !node.HasParent() ? node : ControlOf(node.Parent(), graphics);
}

}  // namespace

std::vector<Sight> LookAtScreen() {
  std::vector<Sight> sights;
  for (const PlacedGraphic& placed : Stage::Graphics()) {
    Node& node = placed.graphic->GetNode();
    Rect bounds = placed.toCanvas.Bounds(node.LocalRect()).Intersection(Stage::Root().LocalRect());
    if (placed.clip) bounds = bounds.Intersection(*placed.clip);
    if (bounds.IsEmpty() || placed.alpha < kFaintestVisible) continue;

    const auto* label = dynamic_cast<const Label*>(placed.graphic);
    // The label's own alpha counts too: 0.2 times 0.2 is 0.04, which is too faint to read. Such a
    // label can still be listed below as a hit target.
    std::string text = label && placed.alpha * label->Alpha() >= kFaintestVisible ? label->PlainText() : "";
    if (!text.empty()) {
      sights.push_back({&node, label, std::move(text), bounds});
    } else if (placed.graphic->TakesHits && placed.takesHits) {
      sights.push_back({&node, nullptr, "", bounds});
    }
  }
  return sights;
}

std::optional<Vec2> ReachablePoint(const Node& node) {
  if (!node.IsActiveInScene()) return std::nullopt;
  const std::vector<PlacedGraphic>& graphics = Stage::Graphics();
  const Node& control = ControlOf(node, graphics);
  const auto reaches = [&](Vec2 point) {
    // Searching backwards finds the frontmost graphic at the point. Whatever it belongs to takes
    // the press, so a foreign one in front blocks the control.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [point](const PlacedGraphic& placed) { return placed.IsHitAt(point); });
    return Stage::Root().LocalRect().Contains(point) && hit != graphics.rend() && hit->interactable &&
           hit->graphic->GetNode().IsWithin(control);
  };

  const Rect rect = node.LocalRect();
  const Transform toCanvas = node.ToCanvas();
  if (const Vec2 center = toCanvas.Apply(rect.Center()); reaches(center)) return center;
  // Tries the centres of a 9 by 9 grid, row by row, to find a free spot on a partly covered node.
  // The first probe lies 1/18 of the size in from the minimum corner.
  for (int probe = 0; probe < kProbesPerSide * kProbesPerSide; ++probe) {
    const int column = probe % kProbesPerSide;
    const int row = probe / kProbesPerSide;
    const Vec2 point = toCanvas.Apply(rect.Min() + rect.Size() * Vec2{column + 0.5f, row + 0.5f} / kProbesPerSide);
    if (reaches(point)) return point;
  }
  return std::nullopt;
}

Node* FindTarget(std::string_view textOrPath) {
  std::vector<Node*> candidates;
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole text.
  const std::string_view name = textOrPath.substr(textOrPath.rfind('/') + 1);
  Stage::Root().Find([&](Node& node) {
    // Comparing the name as well stops "Buy" from matching a node called "QuickBuy", whose path
    // has the same ending.
    if (node.Name() == name && node.Path().ends_with(textOrPath)) candidates.push_back(&node);
    return false;
  });
  for (const Sight& sight : LookAtScreen()) {
    if (EqualsIgnoringCase(sight.text, textOrPath)) candidates.push_back(sight.node);
  }
  // Text matches were added last and are tried first, frontmost before those behind, and path
  // matches follow.
  const auto found = std::find_if(candidates.rbegin(), candidates.rend(),
                                  [](const Node* node) { return ReachablePoint(*node).has_value(); });
  return found == candidates.rend() ? nullptr : *found;
}

}  // namespace kib
