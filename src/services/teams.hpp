/*
 * Pairs a colour with the key of the team's name; the position is the team number, so reordering
 * entries changes teams' looks.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/color.hpp"

namespace kib {

struct TeamLook {
  Color color;
  std::string_view nameKey;
};

/// By team number.
inline constexpr std::array<TeamLook, 4> kTeams{{
    {Color::Hex(0xd6df5a), "TEAM_COLOR_GREEN"},
    {Color::Hex(0xdf985a), "TEAM_COLOR_ORANGE"},
    {Color::Hex(0x7d5adf), "TEAM_COLOR_PURPLE"},
    {Color::Hex(0xdf5aaa), "TEAM_COLOR_PINK"},
}};

}  // namespace kib
