#include "app/frame_pacer.hpp"

#include <algorithm>
#include <utility>

namespace kib {

FramePacer::FramePacer() : FramePacer(Wall{}) {}

FramePacer::FramePacer(Wall wall) : wall_(std::move(wall)), last_(wall_.now()) {}

float FramePacer::WaitForNext(double framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1 / framesPerSecond));
  // A late frame is not made up for; a sleep that overran a little is, or the rate would fall by every overrun.
  due_ = due_ ? std::max(*due_ + period, wall_.now()) : wall_.now();
  wall_.sleepUntil(*due_);
  return SinceLast(wall_.now());
}

float FramePacer::GoOn() {
  const Clock::time_point now = wall_.now();
  if (!due_ || *due_ < now) due_ = now;
  return SinceLast(now);
}

float FramePacer::SinceLast(Clock::time_point now) {
  return static_cast<float>(std::chrono::duration<double>(now - std::exchange(last_, now)).count());
}

}  // namespace kib
