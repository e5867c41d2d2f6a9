#pragma once

#include <string>
#include <string_view>

namespace kib {

/// One achievement: what it is, in a row of the catalogue, or how far a player has come, in a row of an account.
struct Achievement {
  int Index = 0;
  std::string Caption;
  std::string Description;
  int Reward = 0;
  int Progress = 0;
  int ProgressMax = 0;
  bool RewardClaimed = false;
  std::string UnlockTime;
  /// -1 when the server did not say.
  int PlayersUnlocked = 0;
};

/// What each achievement counts. The value is its index, which servers store.
enum class AchievementGoal {
  TenWins,
  FirstWin,
  FirstFriend,
  MatchesPlayed,
  DailyBonuses,
  WinsInARow,
  TournamentWon,
  CallsMade,
  CardsPlayed,
  ItemBought,
  ThingsThrown,
  TeamMatchWon,
  FlipMatchWon,
  BombPlayed,
  FullTableWon,
  BlackHolePlayed,
  HandsSwitched,
  QuickMatchWon,
  WildCardsPlayed,
  ReactionsSent,
  BetWon,
  LikesReceived,
  SpecialCardsPlayed,
  HundredWins,
  LevelReached,
  DrawCardsPlayed,
};

inline constexpr int kAchievementCount = 26;

/// The achievement's emoji; a plain medal for an index that the catalogue lacks.
std::string_view AchievementIcon(int index);

}  // namespace kib
