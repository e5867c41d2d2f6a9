#pragma once

#include <chrono>
#include <optional>

namespace kib {

/// Holds a loop to a steady rate on the wall's clock.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one. The first frame is due at once.
  float WaitForNext(double framesPerSecond);
  /// Gives the seconds since the last frame without sleeping, for a frame that has nothing to show yet; the one after
  /// it is due a whole frame later.
  float GoOn();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  std::optional<Clock::time_point> due_;
};

}  // namespace kib
