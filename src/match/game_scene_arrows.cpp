#include "match/game_scene.hpp"
#include "table/game_arrow_indicator.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr Vec2 kAboveCard{0, 250};

auto PointsAt(const Node& target) {
  return [&target](const Ref<GameArrowIndicator>& arrow) { return arrow && arrow->IndicatingObject == &target; };
}

}  // namespace

void GameScene::ShowArrowIndicatorForObject(Node& forObject, Vec2 offsetPosition) {
  if (std::ranges::any_of(ArrowIndicators, PointsAt(forObject))) return;
  auto& arrow = ArrowIndicatorTemplate.Instantiate<GameArrowIndicator>(forObject);
  arrow.GetNode().SetLocalPosition({});
  arrow.IndicatingObject = forObject;
  arrow.ShowOnPosition(offsetPosition);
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
