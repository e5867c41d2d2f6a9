/*
 * Walks the children in order from StartAngle in equal steps and hands each to OnPlaced once it
 * has its position.
 */
#include "table/bars/qx_radial_layout.hpp"

#include "base/math.hpp"

namespace kib {

void QXRadialLayout::CalculateRadial() {
  // Five children over 0 to 180 stand 45 apart; the max keeps a single child from dividing by
  // zero.
  const float step = (MaxAngle - MinAngle) / static_cast<float>(std::max(1, GetNode().ChildCount() - 1));
  float angle = StartAngle;
  for (Node* child : GetNode().Children()) {
    child->SetAnchors(Anchor::Center, Anchor::Center);
    child->SetPivot(Anchor::Center);
    child->SetLocalPosition(Vec2{std::cos(Radians(angle)) * HorizontalMultipilier, std::sin(Radians(angle))} *
                            fDistance);
    OnPlaced(*child);
    angle += step;
  }
}

}  // namespace kib
