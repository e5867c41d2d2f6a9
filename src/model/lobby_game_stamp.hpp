#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "model/vok_account.hpp"

namespace kib {

/// One lobby: its members, its rules and its state.
class LobbyGameStamp {
 public:
  /// Refreshes the record from a lobby text; members and rules are rebuilt only when their line has changed.
  /// Throws on a broken text, and what was read before the fault stays.
  void UpdateData(std::string_view data);
  /// The lobby text, with every member's token masked.
  std::string Serialize() const;

  /// Whether an on/off rule is on; a missing one is off.
  bool IsOn(std::string_view rule) const { return Properties.GetOr(rule) == "1"; }

  bool IsFriendly = false;
  std::string UID;
  std::string Password;
  bool Passworded = false;
  /// "InLobby", "Playing", "Ended" or "ReserveSlots".
  std::string State;
  std::string MasterPlayerID;
  std::string DirectCode;
  bool HumanConnected = false;
  int HighestLevel = 0;
  bool CardPileChanged = false;
  PropertyMap Properties;
  std::vector<AccountPtr> Players;
  std::vector<AccountPtr> Specators;
  /// The lines last read, by which screens tell whether there is anything to redraw.
  std::optional<std::string> lastplayers;
  std::optional<std::string> lastspecators;
  std::optional<std::string> lastprops;
};

using LobbyPtr = std::shared_ptr<LobbyGameStamp>;

}  // namespace kib
