#pragma once

#include <algorithm>

namespace kib::standin {

/// How fast a person could send one kind of message: a few at once, and then so many a second.
struct PaceLimit {
  double burst;
  double perSecond;
};

/// Follows one sender of one kind of message. Times are the world's uptime.
class Pace {
 public:
  /// Whether a message sent now keeps to the limit; one that does is counted.
  bool Allows(const PaceLimit& limit, double now) {
    allowance_ = std::min(limit.burst, allowance_ + (now - last_) * limit.perSecond);
    last_ = now;
    if (allowance_ < 1) return false;
    allowance_ -= 1;
    return true;
  }

 private:
  /// A new sender may send a whole burst.
  double allowance_ = 1e9;
  double last_ = 0;
};

}  // namespace kib::standin
