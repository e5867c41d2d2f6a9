#include "app/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace kib {

float FramePacer::WaitForNext(double framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1 / framesPerSecond));
  // A late frame is not made up for.
  due_ = due_ ? std::max(*due_ + period, Clock::now()) : Clock::now();
  std::this_thread::sleep_until(*due_);
  return GoOn();
}

float FramePacer::GoOn() {
  const Clock::time_point now = Clock::now();
  if (!due_ || *due_ < now) due_ = now;
  return static_cast<float>(std::chrono::duration<double>(now - std::exchange(last_, now)).count());
}

}  // namespace kib
