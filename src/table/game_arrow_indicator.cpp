#include "table/game_arrow_indicator.hpp"

#include "base/math.hpp"
#include "engine/scene/time.hpp"

namespace kib {

void GameArrowIndicator::Step() {
  if (StartPosition == Vec2()) return;
  ActualOffset = PingPong(Time::Now() * Speed, PositionDelta);
  // Along the arrow's own up, which stays the screen's up when the arrow is turned against what it points at.
  GetNode().SetLocalPosition(StartPosition + Turned({0, ActualOffset}, GetNode().Angle()));
}

}  // namespace kib
