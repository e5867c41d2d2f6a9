#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// An arrow that bobs above the thing it points at.
class GameArrowIndicator final : public Component {
 public:
  void ShowOnPosition(Vec2 position) { StartPosition = GetNode().LocalPosition() + position; }

  float Speed = 70;
  float PositionDelta = 28;
  Ref<Node> IndicatingObject;
  /// While it is zero, the arrow stands still.
  Vec2 StartPosition;
  float ActualOffset = 0;

 private:
  void Step() override;
};

}  // namespace kib
