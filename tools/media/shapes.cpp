/*
 * Describes figures by a signed value that is negative inside, zero on the edge and positive
 * outside, with y pointing down. Fold reduces figures with rotational symmetry to a single spoke,
 * and Segment less a number gives a round-ended stroke of that half width. A minimum unites parts
 * and a maximum intersects them. Some results only approximate the true distance.
 */
#include "media/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kib::media {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A point in the frame of one spoke: how far along it lies, and how far to either side.
struct OnSpoke {
  float along;
  float aside;
};

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

/// Folds the plane onto the nearest of evenly spaced spokes, the first of which points up.
OnSpoke Fold(float x, float y, int spokes) {
  // The angle is 0 straight up. With 5 spokes, a point to the right at 90° is 18° past the spoke
  // at 72°, so (1, 0) gives along 0.95 and aside 0.31.
  const float angle = std::remainder(std::atan2(x, -y), 2 * kPi / spokes);
  return {Length(x, y) * std::cos(angle), Length(x, y) * std::abs(std::sin(angle))};
}

float Segment(float x, float y, float fromX, float fromY, float toX, float toY) {
  const float dx = toX - fromX;
  const float dy = toY - fromY;
  // Clamping keeps the nearest point between the two ends, which must differ because their squared
  // distance is the divisor.
  const float part = std::clamp(((x - fromX) * dx + (y - fromY) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(x - fromX - dx * part, y - fromY - dy * part);
}

}  // namespace

float Disc(float x, float y) { return Length(x, y) - 1; }

float Ring(float x, float y) { return std::abs(Length(x, y) - 0.8f) - 0.18f; }

float Square(float x, float y) { return RoundedBox(x, y, 0.9f, 0.9f, 0.2f); }

float Diamond(float x, float y) { return std::abs(x) * 0.8f + std::abs(y) * 0.6f - 0.68f; }

// Negating y turns the first spoke downwards. The spokes meet the flat sides 0.55 from the centre,
// so one corner points up.
float Triangle(float x, float y) { return Fold(x, -y, 3).along - 0.55f; }

float Hexagon(float x, float y) { return std::max(std::abs(x), std::abs(x) / 2 + std::abs(y) * 0.866f) - 0.866f; }

float Star(float x, float y) {
  const auto [along, aside] = Fold(x, y, 5);
  // One straight edge, from a tip 1.05 out to a notch about 0.51 out; folding repeats it ten
  // times.
  return (along - 1.05f) * 0.43f + aside * 0.9f;
}

float Heart(float x, float y) {
  constexpr float kHalfSide = 0.56f;
  const float right = (std::abs(x) - y + 0.1f) / std::numbers::sqrt2_v<float>;
  const float down = (std::abs(x) + y - 0.1f) / std::numbers::sqrt2_v<float>;
  // A square standing on its corner, with a disc centred on its upper right side. Taking |x| above
  // mirrors the disc to the left.
  return std::min(RoundedBox(right, down, kHalfSide, kHalfSide, 0.05f), Length(right - kHalfSide, down) - kHalfSide);
}

float Flower(float x, float y) {
  const auto [along, aside] = Fold(x, y, 6);
  const float petals = Segment(along, aside, 0.62f, 0, 0.74f, 0) - 0.27f;
  return std::min(petals, Length(x, y) - 0.24f);
}

float Snowflake(float x, float y) {
  const auto [along, aside] = Fold(x, y, 6);
  return std::min(Segment(along, aside, 0, 0, 0.95f, 0), Segment(along, aside, 0.52f, 0, 0.76f, 0.24f)) - 0.07f;
}

float Spiral(float x, float y) {
  constexpr float kPitch = 0.4f;
  // The arm moves out by kPitch per turn, so the jump of atan2 from pi to -pi is one whole pitch
  // and leaves no seam.
  const float offArm = std::remainder(Length(x, y) - std::atan2(y, x) / (2 * kPi) * kPitch, kPitch);
  return std::max(std::abs(offArm) - 0.1f, Disc(x, y));
}

float Cloud(float x, float y) {
  return std::min({Segment(x, y, -0.75f, 0.2f, 0.75f, 0.2f) - 0.27f, Length(x + 0.25f, y + 0.08f) - 0.44f,
                   Length(x - 0.33f, y - 0.02f) - 0.33f});
}

float Egg(float x, float y) { return (Length(x / (0.75f + y * 0.12f), y) - 1) * 0.8f; }

float Splash(float x, float y) {
  const float angle = std::atan2(y, x);
  // Whole multiples of the angle make the outline close on itself.
  const float blot = Length(x, y) - 0.66f - 0.13f * std::sin(angle * 7) - 0.1f * std::sin(angle * 4 + 1);
  return std::min({blot * 0.75f, Length(x - 0.85f, y + 0.6f) - 0.12f, Length(x + 0.7f, y - 0.8f) - 0.08f});
}

float RoundedBox(float x, float y, float halfWidth, float halfHeight, float radius) {
  const float dx = std::abs(x) - halfWidth + radius;
  const float dy = std::abs(y) - halfHeight + radius;
  // Measures from a box shrunk by the radius, then grows it back, which rounds the corners. The
  // radius must not exceed either half side.
  return Length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - radius;
}

}  // namespace kib::media
