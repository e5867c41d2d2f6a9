#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "base/ticks.hpp"
#include "catalogue/achievement.hpp"

namespace kib {

/// A player's account: the own one, a lobby member's, or one shown in a profile. Nothing here talks to the server.
class VokAccount {
 public:
  VokAccount() = default;
  /// Reads an account text; throws when it is cut short or broken.
  explicit VokAccount(std::string_view data);

  /// The logged-in account, or null. Defined with the connection, so only the client has it.
  static std::shared_ptr<VokAccount> Mine();

  std::string Serialize(bool masktoken) const;

  std::optional<std::string> FindProperty(std::string_view property) const;
  std::string GetProperty(std::string_view property, std::string_view defaultvalue) const;
  /// The default also stands in for a value that is not a number.
  int GetProperty(std::string_view property, int defaultvalue) const;
  void SetProperty(std::string_view property, std::string propertyvalue);
  int XP() const { return GetProperty("XP", 0); }

  /// Rebuilds `Achievements` from the properties.
  void RefreshAchievements();
  /// Rebuilds the three id lists from the properties. The operations below change only the lists.
  void RefreshMutedAndBlockedPlayers();
  void MutePlayer(int playerId, bool mute);
  void BlockPlayer(int playerId, bool block);
  void ReportPlayer(int playerId);
  bool IsPlayerMuted(int playerId) const;
  bool IsPlayerBlocked(int playerId) const;
  bool IsPlayerReported(int playerId) const;

  bool IsBot = false;
  /// The number by which the id lists, seats and chat lines name the account.
  int Id = 0;
  std::string PlayerID;
  std::string NickName;
  /// Secret: never logged or shown.
  std::string Token;
  int Avatar = 0;
  std::string IP;
  int Wins = 0;
  int Losses = 0;
  int RoomPlayerID = -1;
  int LevelFromPoints = 0;
  Moment LastOnlineTime;
  PropertyMap Properties;
  /// By catalogue index; only the progress, the unlock time and the claim are filled in.
  OrderedMap<int, Achievement> Achievements;
  std::vector<int> MutedPlayers;
  std::vector<int> BlockedPlayers;
  std::vector<int> ReportedPlayers;
  bool Connected = false;
};

using AccountPtr = std::shared_ptr<VokAccount>;

/// An id list as its property holds it: "[12][34]". Reading drops repeats, 0 and what is no number.
std::vector<int> ParseIdList(std::string_view text);
std::string FormatIdList(const std::vector<int>& ids);

}  // namespace kib
