#pragma once

#include <optional>
#include <string>

#include "base/ticks.hpp"
#include "services/routine_helpers.hpp"

namespace kib {

class Label;
class VokAccount;

/// A player's experience as a level and the part of the way to the next.
struct LevelProgress {
  explicit LevelProgress(int points);

  /// Writes the level, and sizes the fill of a bar so that it is at least `leastWidth` wide.
  void Paint(Label& text, Node& fill, Vec2 barSize, float leastWidth) const;

  int level;
  float fraction;
};

/// Nothing when the account has no such time, or one that is no tick count.
std::optional<Moment> RegistrationTime(const VokAccount& account);

/// What the server gives for a player whose country it does not know.
inline constexpr char kUnknownCountry[] = "Unknown";
/// Asks the web host once; `onFinish` gets no sprite when that fails.
Routine FetchFlag(std::string country, SpriteCallback onFinish);

}  // namespace kib
