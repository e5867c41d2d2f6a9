/*
 * Rotates a picture back and forth on two axes each frame, driven by the clock alone.
 */
#include "widgets/wavy_sprite.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"

namespace kib {
namespace {

constexpr float kRadiansPerSecond = 2.4f;
constexpr float kFoldDegrees = 24;
constexpr float kSwayDegrees = 3;

}  // namespace

void WavySprite::Animate() {
  if (!texture) return;
  GetNode().Get<Picture>().SetSprite(texture);
  const float phase = Time::Now() * kRadiansPerSecond;
  // Sine and cosine keep the two swings a quarter cycle apart; a cycle takes about 2.6 seconds.
  GetNode().SetRotation({.y = kFoldDegrees * std::sin(phase), .z = kSwayDegrees * std::cos(phase)});
}

}  // namespace kib
