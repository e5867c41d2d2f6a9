#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/geometry.hpp"

namespace kib {

constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The value `fraction` (kept within 0 to 1) of the way from one value to another.
constexpr float Lerp(float from, float to, float fraction) { return from + (to - from) * Clamp01(fraction); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) { return from + (to - from) * Clamp01(fraction); }

/// Moves by at most `step`, and never past the target.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

/// `value` wrapped into 0 up to `length`.
float Repeat(float value, float length);

/// Rises from 0 to `length` and falls back as `value` grows.
float PingPong(float value, float length);

/// The shorter turn between two angles: above -180 and up to 180 degrees.
float DeltaAngle(float from, float to);

/// The vector turned counter-clockwise by `degrees`.
Vec2 Turned(Vec2 vector, float degrees);

/// Halves go to the even neighbour; what an `int` cannot hold goes to its nearest limit, and NaN to 0.
int RoundToInt(double value);

/// Cuts off the fraction, with the same limits.
int TruncateToInt(double value);

}  // namespace kib
