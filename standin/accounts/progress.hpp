#pragma once

#include <optional>

#include "catalogue/achievement.hpp"
#include "standin/match/match_host.hpp"

// What play earns: points, coins, achievements and the seasonal hatching.
namespace kib::standin {

class Player;
struct World;

void CreditEarnings(World& world, Player& player, const Earnings& earnings);
void RecordDeed(Player& player, Deed deed);
void CountTowards(Player& player, AchievementGoal goal);
/// Progress never falls, and stops at the goal.
void RaiseProgress(Player& player, AchievementGoal goal, int progress);
bool HasReached(const Player& player, int achievement);

/// Once a day. The reply that shows it carries the new balance.
bool CollectDailyBonus(Player& player);
std::optional<Hatching> AddHatchingPoints(World& world, Player& player, int points);

}  // namespace kib::standin
