/*
 * Maps the elapsed share of a step, held within 0 to 1, to the share of the way covered. The
 * curves begin at 0 and end at 1, and Back goes beyond 1 in between.
 */
#include "engine/animation/ease.hpp"

#include "base/math.hpp"

namespace kib {
namespace {

constexpr float kOvershoot = 1.70158f;

/// A fall and three ever lower hops, each a parabola of the same steepness.
float Bounced(float fraction) {
  struct Hop {
    float middle;
    float halfLength;
  };
  constexpr Hop kHops[] = {{0, 1}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}};
  constexpr float kLength = 2.75f;

  for (const Hop& hop : kHops) {
    const float away = fraction * kLength - hop.middle;
    // The distance is negative in the first half of a later hop, which still counts as inside. For
    // a fraction of 0.5, the second hop gives 1.375 - 1.5 = -0.125, and so 1 + 0.015625 - 0.25 =
    // 0.765625.
    if (away < hop.halfLength) return 1 + away * away - hop.halfLength * hop.halfLength;
  }
  return 1;
}

}  // namespace

float Eased(Ease ease, float fraction) {
  const float done = Clamp01(fraction);
  const float left = 1 - done;
  switch (ease) {
    case Ease::Linear:
      return done;
    case Ease::In:
      return done * done;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Smooth:
      return done * done * (3 - 2 * done);
    case Ease::Back:
      return 1 - left * left * (left - kOvershoot * done);
    case Ease::Bounce:
      return Bounced(done);
    case Ease::Jump:
      return std::floor(done);
  }
  return done;
}

}  // namespace kib
