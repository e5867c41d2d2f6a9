/*
 * Puts arrows above nodes and takes them away again, with at most one live arrow per node in
 * ArrowIndicators. An arrow is a child of the node it points at, so it moves and turns along with
 * it, and the node's turn has to be taken out.
 */
#include <cmath>

#include "base/math.hpp"
#include "match/game_scene.hpp"
#include "table/game_arrow_indicator.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr Vec2 kAboveCard{0, 250};

/// How far the node is turned on screen, counter-clockwise in degrees.
float TurnOnScreen(const Node& node) {
  const Vec2 xAxis = node.ToCanvas().xAxis;
  return Degrees(std::atan2(xAxis.y, xAxis.x));
}

// Keeps a reference to the target, so use it at once. Entries whose arrow is gone match nothing.
auto PointsAt(const Node& target) {
  return [&target](const Ref<GameArrowIndicator>& arrow) { return arrow && arrow->IndicatingObject == &target; };
}

}  // namespace

void GameScene::ShowArrowIndicatorForObject(Node& forObject, Vec2 offsetPosition) {
  if (std::ranges::any_of(ArrowIndicators, PointsAt(forObject))) return;
  auto& arrow = ArrowIndicatorTemplate.Instantiate<GameArrowIndicator>(forObject);
  arrow.GetNode().SetLocalPosition({});
  arrow.IndicatingObject = forObject;
  // However the object lies on the table, its arrow stands upright above it.
  const float turn = TurnOnScreen(forObject);
  // For a node turned 90 degrees the arrow gets -90, and an offset of (0, 100) becomes (100, 0),
  // which the node's own turn brings back to (0, 100) on screen.
  arrow.GetNode().SetAngle(-turn);
  arrow.ShowOnPosition(Turned(offsetPosition, -turn));
  ArrowIndicators.emplace_back(arrow);
}

void GameScene::ShowArrowIndicatorForCard(QXCard& card) {
  ShowArrowIndicatorForObject(card.GetNode(), card.GetNode().WorldPosition() + kAboveCard);
}

void GameScene::DeleteArrowIndicatorForObject(const Node& forObject) {
  const auto arrow = std::ranges::find_if(ArrowIndicators, PointsAt(forObject));
  if (arrow == ArrowIndicators.end()) return;
  (*arrow)->GetNode().Destroy();
  ArrowIndicators.erase(arrow);
}

}  // namespace kib
