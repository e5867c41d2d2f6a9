/*
 * Turns the results of play into stored account properties and news for the client. Earnings and
 * deeds both feed achievements, which pass through RaiseProgress, the one place where progress is
 * written and an unlocking is announced. Counted goals come to it through CountTowards, one step
 * at a time, while levels and win streaks hand it their present value. The daily bonus and the
 * hatching keep their own properties beside these.
 */
#include "standin/accounts/progress.hpp"

#include <algorithm>

#include "catalogue/props.hpp"
#include "standin/host/message.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"
#include "standin/shop/shop.hpp"

namespace kib::standin {
namespace {

using enum AchievementGoal;

constexpr int kDailyBonus = 3;
constexpr std::int64_t kMostPoints = 1'000'000'000;
constexpr int kHatchingPictures = 3;
constexpr int kFirstHatchingGoal = 800;
constexpr int kHatchingGoalStep = 100;

// A deed may stand in several rows and advances each goal listed for it: one WonMatch counts
// towards FirstWin, TenWins and HundredWins. The number needed comes from the catalogue's
// ProgressMax.
constexpr std::pair<Deed, AchievementGoal> kDeedGoals[] = {
    {Deed::PlayedMatch, MatchesPlayed},
    {Deed::WonMatch, FirstWin},
    {Deed::WonMatch, TenWins},
    {Deed::WonMatch, HundredWins},
    {Deed::WonQuickMatch, QuickMatchWon},
    {Deed::WonTeamMatch, TeamMatchWon},
    {Deed::WonFlipMatch, FlipMatchWon},
    {Deed::WonMatchOfEight, FullTableWon},
    {Deed::PlacedCard, CardsPlayed},
    {Deed::PlacedWild, WildCardsPlayed},
    {Deed::PlacedSpecial, SpecialCardsPlayed},
    {Deed::PlacedDrawCard, DrawCardsPlayed},
    {Deed::PlacedBomb, BombPlayed},
    {Deed::PlacedBlackHole, BlackHolePlayed},
    {Deed::Called, CallsMade},
    {Deed::SwitchedHands, HandsSwitched},
    {Deed::ThrewTomato, ThingsThrown},
    {Deed::Reacted, ReactionsSent},
};

std::string ProgressProperty(int achievement) { return fmt::format("Ach_{}", achievement); }

/// Each hatching gives the next of the category's event items.
int GrantEventItem(World& world, Player& player, std::string_view category, int hatched) {
  std::vector<int> prizes;
  for (const ShopItem& item : Props::ShopItems) {
    if (item.Category == category && item.UnlocksIn == kEventItem) prizes.push_back(item.Index);
  }
  if (prizes.empty()) return 0;
  // Wraps round when the prizes run out: with 4 prizes, a `hatched` of 5 gives the one at place 1.
  // The caller keeps `hatched` from being negative.
  const int prize = prizes[hatched % prizes.size()];
  GrantItem(world, player, category, prize);
  return prize;
}

}  // namespace

void CreditEarnings(World& world, Player& player, const Earnings& earnings) {
  player.Edit().Wins += earnings.wins;
  player.Edit().Losses += earnings.losses;
  if (earnings.coins != 0) player.AddCoins(earnings.coins);
  if (earnings.experience <= 0) return;

  // Read before the change, since the client is told both the old and the new points.
  const int before = player.Account().XP();
  const bool doubled = player.Number("VIP") == 1;
  // From 950 points, 40 of experience bring a VIP to 1030 and so from level 0 to level 1. Others
  // reach 990.
  player.Change("XP", std::min(std::int64_t{before} + earnings.experience * (doubled ? 2 : 1), kMostPoints));
  player.SendAccountNews(Message("XPProgress", before, player.Account().XP(), doubled));
  RaiseProgress(player, LevelReached, player.Level());
  world.database.AddToFigure(Figure::kPointsEarned, earnings.experience);
}

void RecordDeed(Player& player, Deed deed) {
  for (const auto& [counted, goal] : kDeedGoals) {
    if (counted == deed) CountTowards(player, goal);
  }
  if (deed == Deed::LostMatch) player.Store("WinStreak", 0);
  if (deed == Deed::WonMatch) {
    player.Store("WinStreak", player.Number("WinStreak") + std::int64_t{1});
    // A lost match resets the streak but not the achievement's progress. After three wins, a loss
    // and a win, progress stays at 3 until a streak reaches 4.
    RaiseProgress(player, WinsInARow, player.Number("WinStreak"));
  }
}

void CountTowards(Player& player, AchievementGoal goal) {
  const int index = static_cast<int>(goal);
  // Once the goal is reached, nothing is added, so the stored count rests at ProgressMax.
  if (!HasReached(player, index)) RaiseProgress(player, goal, player.Number(ProgressProperty(index)) + 1);
}

void RaiseProgress(Player& player, AchievementGoal goal, int progress) {
  const int index = static_cast<int>(goal);
  if (HasReached(player, index) || progress <= player.Number(ProgressProperty(index))) return;
  player.Store(ProgressProperty(index), std::min(progress, Props::Achievements.at(index).ProgressMax));
  // Reached only by a call that raised the progress, because a finished achievement returns above.
  // The date and the news therefore come once, at the crossing.
  if (!HasReached(player, index)) return;
  player.Store(fmt::format("AchDate_{}", index), Moment::Now().Format(kShortDate));
  player.SendAccountNews(Message("AchievementUnlocked", index));
}

bool HasReached(const Player& player, int achievement) {
  return player.Number(ProgressProperty(achievement)) >= Props::Achievements.at(achievement).ProgressMax;
}

bool CollectDailyBonus(Player& player) {
  const Moment today = Moment::Now().Date();
  // Compares calendar dates, not a span of 24 hours: a bonus late in the evening does not bar one
  // shortly after midnight. A player without the property has a date long past and gets the bonus.
  if (player.Time("BonusDay") >= today) return false;
  player.Store("BonusDay", today.Ticks());
  player.Store("Coins", std::int64_t{player.Coins()} + kDailyBonus);
  CountTowards(player, DailyBonuses);
  return true;
}

std::optional<Hatching> AddHatchingPoints(World& world, Player& player, int points) {
  if (!world.event.IsRunning()) return std::nullopt;
  // The lower bound keeps the remainder below from being negative, the upper one keeps `hatched +
  // 1` from overflowing.
  const int hatched = std::clamp(player.Number("Hatched"), 0, INT32_MAX - 1);
  const int index = hatched % kHatchingPictures;
  // The goals go round as 800, 900 and 1000. With 4 hatched, the index is 1 and the goal 900.
  const int goal = kFirstHatchingGoal + index * kHatchingGoalStep;
  const int before = std::clamp(player.Number("HatchScore"), 0, goal);
  // Points beyond the goal are dropped: 850 and 100 more make 900, not 950, and the next score
  // starts from 0.
  Hatching hatching{.index = index, .before = before, .now = std::min(before + points, goal)};
  if (hatching.now == goal) {
    // All three categories use the count from before this hatching, so the first one gives the
    // prize at place 0.
    hatching.prize = {.card = GrantEventItem(world, player, ShopCategory::kCards, hatched),
                      .badge = GrantEventItem(world, player, ShopCategory::kBadges, hatched),
                      .sound = GrantEventItem(world, player, ShopCategory::kSounds, hatched)};
    player.Store("Hatched", hatched + 1);
  }
  player.Store("HatchScore", hatching.prize ? 0 : hatching.now);
  return hatching;
}

}  // namespace kib::standin
