#include "table/game_arrow_indicator.hpp"

#include "engine/scene/time.hpp"

namespace kib {

void GameArrowIndicator::Step() {
  if (StartPosition == Vec2()) return;
  ActualOffset = PingPong(Time::Now() * Speed, PositionDelta);
  GetNode().SetLocalPosition(StartPosition + Vec2{0, ActualOffset});
}

}  // namespace kib
