#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ticks.hpp"

namespace kib {

/// Whether a friend is online, and where.
class AccountPresence {
 public:
  /// Reads one line of the friends reply; nothing when fields are missing.
  static std::optional<AccountPresence> FromBase64(std::string_view base64);
  std::string Serialize() const;

  /// Whether the friend's row shows something other than the current state.
  bool IsStateChanged() const { return LastShownState != GetStateAsString(); }
  void SaveStateAsShown() { LastShownState = GetStateAsString(); }

  std::string Id;
  std::string Name;
  int Avatar = 0;
  std::string CustomAvatar;
  bool Online = false;
  std::string Screen;
  /// The friend's lobby; "0" for none.
  std::string GameUID;
  bool GamePassworded = false;
  std::string GameState;
  /// When the friend was last seen.
  Moment ConTime;
  /// Clearing it forces a redraw.
  std::string LastShownState;

 private:
  std::string GetStateAsString() const;
};

}  // namespace kib
