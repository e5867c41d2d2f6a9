#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace kib {

/// Holds a loop to a steady rate on the wall's clock.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The clock it reads and the sleep it waits with; a test may give a clock of its own.
  struct Wall {
    std::function<Clock::time_point()> now = Clock::now;
    std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point due) {
      std::this_thread::sleep_until(due);
    };
  };

  FramePacer();
  explicit FramePacer(Wall wall);

  /// Sleeps until the next frame is due, and gives the seconds since the last one. The first frame is due at once.
  float WaitForNext(double framesPerSecond);
  /// Gives the seconds since the last frame without sleeping, for a frame that has nothing to show yet; the one after
  /// it is due a whole frame later.
  float GoOn();

 private:
  float SinceLast(Clock::time_point now);

  Wall wall_;
  Clock::time_point last_;
  std::optional<Clock::time_point> due_;
};

}  // namespace kib
