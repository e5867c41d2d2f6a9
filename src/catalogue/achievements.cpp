/*
 * Keeps a fixed table of goals, targets, rewards and emojis, and serves it in two ways. The icon
 * lookup reads a row by its position, while the loader walks the rows and fills the shared list
 * with texts from the translation hook. The two agree only as long as the table follows the order
 * of the enum.
 */
#include <array>

#include <fmt/format.h>

#include "catalogue/props.hpp"

namespace kib {
namespace {

struct Row {
  AchievementGoal goal;
  int progressMax;
  int reward;
  std::string_view icon;
};

using enum AchievementGoal;

// A goal's value must equal its row's position: FirstFriend is 2, so AchievementIcon(2) reads the
// third row. A missing row would still compile and leave a blank one at the end.
constexpr std::array<Row, kAchievementCount> kRows{{
    {TenWins, 10, 5, "🥈"},
    {FirstWin, 1, 5, "🥇"},
    {FirstFriend, 1, 5, "🤝"},
    {MatchesPlayed, 100, 5, "🎲"},
    {DailyBonuses, 7, 10, "📅"},
    {WinsInARow, 5, 10, "🔥"},
    {TournamentWon, 1, 10, "🏆"},
    {CallsMade, 100, 5, "📣"},
    {CardsPlayed, 1000, 5, "🃏"},
    {ItemBought, 1, 5, "🎁"},
    {ThingsThrown, 100, 5, "🍅"},
    {TeamMatchWon, 1, 5, "👥"},
    {FlipMatchWon, 1, 5, "🌓"},
    {BombPlayed, 1, 5, "💣"},
    {FullTableWon, 1, 10, "🎪"},
    {BlackHolePlayed, 1, 5, "🌀"},
    {HandsSwitched, 1, 5, "🔄"},
    {QuickMatchWon, 1, 5, "⚡"},
    {WildCardsPlayed, 100, 5, "🌈"},
    {ReactionsSent, 100, 5, "😜"},
    {BetWon, 1, 10, "🔮"},
    {LikesReceived, 50, 10, "💖"},
    {SpecialCardsPlayed, 50, 10, "🎩"},
    {HundredWins, 100, 10, "👑"},
    {LevelReached, 10, 10, "⭐"},
    {DrawCardsPlayed, 100, 10, "😈"},
}};

}  // namespace

std::string_view AchievementIcon(int index) {
  return index >= 0 && index < kAchievementCount ? kRows[index].icon : "🏅";
}

void Props::LoadAchievements() {
  const auto translate = [](const std::string& key) { return Translate ? Translate(key) : key; };
  // Without this, a second call after a language change would leave 52 entries instead of 26.
  Achievements.clear();
  for (const Row& row : kRows) {
    Achievement& achievement = Achievements.emplace_back();
    achievement.Index = static_cast<int>(row.goal);
    achievement.Caption = translate(fmt::format("ACH{}_Title", achievement.Index));
    achievement.Description = translate(fmt::format("ACH{}_Description", achievement.Index));
    achievement.Reward = row.reward;
    achievement.ProgressMax = row.progressMax;
  }
}

}  // namespace kib
