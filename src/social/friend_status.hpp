#pragma once

#include <array>
#include <string>

#include "theme/palette.hpp"

namespace kib {

class AccountPresence;

/// Where a player is, as the lists of players tell it: a line of text and a coloured mark.
struct FriendStatus {
  enum Mark { kOffline, kAvailable, kBusy };
  /// By mark.
  static constexpr std::array StatusColors{Palette::Hint, Palette::Good, Palette::Warm};

  static FriendStatus OfFriend(const AccountPresence& presence);
  /// For a result of the search, which counts anyone with a lobby as in a game, whatever their screen.
  static FriendStatus OfFound(const AccountPresence& presence);

  Color MarkColor() const { return StatusColors[mark]; }

  std::string text;
  Mark mark = kOffline;
};

/// Whether a lobby in this state can be joined, as opposed to watched.
bool IsBetweenGames(const std::string& gameState);

}  // namespace kib
