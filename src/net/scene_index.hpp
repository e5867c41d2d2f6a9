#pragma once

/// The five scenes, as `Stage::LoadScene` and `Stage::LoadedScene` number them.
namespace kib::SceneIndex {

inline constexpr int kMenu = 0;
inline constexpr int kReset = 1;
inline constexpr int kMatch = 2;
inline constexpr int kResults = 3;
inline constexpr int kShop = 4;

}  // namespace kib::SceneIndex
