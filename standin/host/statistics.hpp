#pragma once

#include <string>

namespace kib::standin {

struct World;

/// The names of the database's figures.
namespace Figure {
inline constexpr char kSecondsSpent[] = "SecondsSpent";
inline constexpr char kRoundsPlayed[] = "RoundsPlayed";
inline constexpr char kGamesFinished[] = "GamesFinished";
inline constexpr char kPointsEarned[] = "PointsEarned";
inline constexpr char kGamesCreated[] = "GamesCreated";
/// In ticks. Every client comes from the loopback address, so there is only one to ban.
inline constexpr char kAddressBanEnd[] = "AddressBanEnd";
}  // namespace Figure

/// The menu's statistics, under the six English labels that the client translates.
std::string StatisticsText(World& world);

}  // namespace kib::standin
