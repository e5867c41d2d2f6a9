/*
 * Numbers the scenes from 0 to 4 so that code can name them.
 */
#pragma once

namespace kib {

inline constexpr int kMenuScene = 0;
inline constexpr int kResetScene = 1;
inline constexpr int kMatchScene = 2;
inline constexpr int kResultsScene = 3;
inline constexpr int kShopScene = 4;

}  // namespace kib
