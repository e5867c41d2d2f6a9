#pragma once

namespace kib {

/// The experience points from one level to the next.
inline constexpr int kXpPerLevel = 1000;

}  // namespace kib
