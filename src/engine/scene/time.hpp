#pragma once

#include <cmath>
#include <cstdint>

#include "base/math.hpp"

namespace kib {

namespace Time {
/// After a stall, animations move on by no more than this: no frame is longer, in seconds.
inline constexpr float kLongestFrame = 1.0f / 3;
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

/// Repeats a frame's step of an easing until it changes nothing more in the precision of a float: where the easing
/// would come to rest at this frame's length. Frame by frame it creeps on for dozens of frames by amounts that no
/// pixel shows, and each of those frames is drawn again.
template <class T, class Step>
T Settle(T value, Step step) {
  constexpr int kMostSteps = 256;
  for (int steps = 0; steps < kMostSteps; ++steps) {
    const T next = step(value);
    if (next == value) break;
    value = next;
  }
  return value;
}
/// As `Approach`, but settles once less than `rest` of the way is left.
inline float ApproachAndRest(float current, float target, float rate, float rest) {
  const auto step = [&](float value) { return Approach(value, target, rate); };
  const float next = step(current);
  return std::abs(target - next) < rest ? Settle(next, step) : next;
}
inline Vec2 ApproachAndRest(Vec2 current, Vec2 target, float rate, float rest) {
  const auto step = [&](Vec2 value) { return Approach(value, target, rate); };
  const Vec2 next = step(current);
  return Distance(next, target) < rest ? Settle(next, step) : next;
}

/// One frame of steady movement, at `speed` units a second and never past the target.
inline float MoveAtSpeed(float current, float target, float speed) {
  return MoveTowards(current, target, speed * Time::Delta());
}
inline Vec2 MoveAtSpeed(Vec2 current, Vec2 target, float speed) {
  return MoveTowards(current, target, speed * Time::Delta());
}

}  // namespace kib
