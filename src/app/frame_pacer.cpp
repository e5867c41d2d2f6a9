#include "app/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace kib {

float FramePacer::WaitForNext(double framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  // A late frame is not made up for.
  due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(1 / framesPerSecond)), Clock::now());
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  return static_cast<float>(Seconds(now - std::exchange(last_, now)).count());
}

}  // namespace kib
