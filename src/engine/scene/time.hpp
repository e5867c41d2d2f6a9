#pragma once

#include <cstdint>

#include "base/math.hpp"

namespace kib {

namespace Time {
/// The length of the last frame, in seconds.
float Delta();
/// The play time: seconds since the program started.
float Now();
std::int64_t FrameCount();
}  // namespace Time

/// One frame of easing: covers the fraction min(1, rate × frame time) of the way that is left.
template <class T>
T Approach(T current, T target, float rate) {
  return Lerp(current, target, rate * Time::Delta());
}
inline float Approach(float current, float target, float rate) { return Lerp(current, target, rate * Time::Delta()); }

/// One frame of steady movement, at `speed` units a second and never past the target.
inline float MoveAtSpeed(float current, float target, float speed) {
  return MoveTowards(current, target, speed * Time::Delta());
}
inline Vec2 MoveAtSpeed(Vec2 current, Vec2 target, float speed) {
  return MoveTowards(current, target, speed * Time::Delta());
}

}  // namespace kib
