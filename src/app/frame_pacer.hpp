#pragma once

#include <chrono>

namespace kib {

/// Holds a loop to a steady rate on the wall's clock.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  float WaitForNext(double framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace kib
