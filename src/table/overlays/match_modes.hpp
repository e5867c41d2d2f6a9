#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kib {

/// The lobby properties that the console and the rules editor show as numbers, in their order.
inline constexpr std::array<std::string_view, 4> kMatchSliders{"TurnTime", "RoundTime", "CardCount", "WinScore"};

/// A kind of game, as the console and the rules editor present it.
struct MatchMode {
  /// The lobby property that turns it on.
  std::string_view property;
  std::string_view emoji;
  /// Translation keys.
  const char* title = "";
  const char* description = "";
};

namespace MatchModes {

/// The last has no property: it is the plain game.
std::span<const MatchMode> All();
/// The first of those, which the master may switch.
std::span<const MatchMode> Editable();

}  // namespace MatchModes
}  // namespace kib
