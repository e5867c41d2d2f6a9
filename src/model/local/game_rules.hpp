#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// The rule values of the local card model. A lobby's rules are its properties; see `LobbyRules`.
class GameRules {
 public:
  /// Restores the initial values.
  static void Reset();
  /// Throws when `SpecialCards` is empty.
  static std::string Serialize();
  /// Throws when a line is missing or a number does not parse.
  static void FromSerialized(std::string_view text);

  /// The call rule.
  static bool Vok;
  static bool JoinAnyRound;
  static bool GameMode_7_0;
  static bool TeamPlay;
  static int CardCount;
  static int TurnTime;
  static int WinScore;
  static std::vector<bool> SpecialCards;
};

}  // namespace kib
