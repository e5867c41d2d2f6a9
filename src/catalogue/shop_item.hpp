#pragma once

#include <string>

namespace kib {

/// The category names, as the server stores them.
namespace ShopCategory {
inline constexpr char kSounds[] = "Sounds";
inline constexpr char kCards[] = "Cards";
inline constexpr char kPlayerBar[] = "PlayerBar";
inline constexpr char kWinnerEffect[] = "WinnerEffect";
inline constexpr char kCardColors[] = "CardColors";
inline constexpr char kThrowers[] = "Throwers";
inline constexpr char kBadges[] = "Badges";
/// The shop's tab of `ChatBarStyle`s, which are not shop items.
inline constexpr char kChat[] = "Chat";
}  // namespace ShopCategory

/// The `UnlocksIn` of something that only the server grants, and that the shop lists only to its owners.
inline constexpr int kEventItem = -1;

/// One cosmetic item. The server knows it only by category and index, so neither may ever change.
struct ShopItem {
  int Index = 0;
  std::string Name;
  /// The level from which a free item is available, or `kEventItem`.
  int UnlocksIn = 0;
  int Price = 0;
  std::string Category;
  /// Sounds: "start;end;failStart;failEnd" in seconds. PlayerBar: "picture;#RRGGBB;#RRGGBB;", or empty for a
  /// built-in bar. CardColors: red, green, blue and yellow, joined by ",". Badges: the inline sprite. Else empty.
  std::string Data;
};

}  // namespace kib
