#pragma once

#include <optional>
#include <string>

#include "widgets/simple_scroll_item.hpp"

namespace kib {

/// One player of the leaderboard.
struct SimpleFullTopItem : SimpleScrollItem {
  std::string PlayerID;
  /// Online.
  bool Active = false;
  /// From 0.
  int Rank = 0;
  /// From 0, a yellow badge, to 1, a red one.
  float RankColor = 0;
  int Avatar = 0;
  /// 0 is the light stripe.
  int Background = 0;
  std::optional<std::string> Nickname;
  std::string CustomAvatar;
  int Wins = 0;
  int Games = 0;
  /// As the server wrote it.
  std::string Ratio;
};

}  // namespace kib
