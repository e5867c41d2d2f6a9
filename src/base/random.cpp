/*
 * Advances one 64-bit state per draw and scrambles the result; Int and Float reduce such a draw to
 * their range.
 */
#include "base/random.hpp"

#include <random>

namespace kib {

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the difference can exceed an int: from -2000000000 to 2000000000 is
  // 4000000000.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
  // A float holds 24-bit whole numbers exactly, so the largest draw divides to exactly 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace kib
