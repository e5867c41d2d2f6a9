/*
 * Swings a node sideways about its rest point, ever more narrowly, and ends exactly there.
 */
#include "table/shake.hpp"

#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kStrength = 20;
constexpr float kLeastStrength = 0.05f;
constexpr float kDecay = 35;
constexpr float kSpeed = 20;

}  // namespace

Routine ShakeSideways(Ref<Node> node, std::function<Vec2()> rest) {
  for (float strength = kStrength; strength > kLeastStrength; strength -= kDecay * Time::Delta()) {
    // PingPong covers 0 to 40 at first; less the strength, that is -20 to 20.
    node->SetLocalPosition(rest() + Vec2{PingPong(kSpeed * Time::Now(), 2 * strength) - strength, 0});
    co_await NextFrame();
  }
  node->SetLocalPosition(rest());
}

}  // namespace kib
