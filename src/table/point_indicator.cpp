/*
 * Waits 2000 seconds from its start, then lowers its node's alpha at speed 1 and destroys the node
 * once the alpha reaches zero.
 */
#include "table/point_indicator.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kSecondsShown = 2000;
constexpr float kFadeSpeed = 1;

}  // namespace

void PointIndicator::Start() {
  group = GetNode().GetOrAdd<Fade>();
  After(kSecondsShown, [this] { disappear = true; });
}

void PointIndicator::Step() {
  if (!disappear) return;
  group->Alpha = MoveAtSpeed(group->Alpha, 0, kFadeSpeed);
  if (group->Alpha <= 0) GetNode().Destroy();
}

}  // namespace kib
