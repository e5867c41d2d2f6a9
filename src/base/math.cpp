/*
 * Supplies stepping, wrapping, turning and rounding helpers for numbers and vectors.
 */
#include "base/math.hpp"

#include <limits>

namespace kib {

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  // The test for zero prevents a division by zero when the step is negative.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Floor wraps negative values upwards: -90 with length 360 gives 270. A length of zero or less
// gives 0.
float Repeat(float value, float length) { return length > 0 ? value - std::floor(value / length) * length : 0; }

// For 7 and length 5, the distance from 5 is 2, so the result is 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Turned(Vec2 vector, float degrees) {
  const float sine = std::sin(Radians(degrees));
  const float cosine = std::cos(Radians(degrees));
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting an out-of-range double to int is undefined, so it is clamped first; NaN would pass
  // through the clamp.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace kib
