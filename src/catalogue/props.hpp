#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ticks.hpp"
#include "catalogue/achievement.hpp"
#include "catalogue/avatar_wave.hpp"
#include "catalogue/chat_bar_style.hpp"
#include "catalogue/language_option.hpp"
#include "catalogue/shop_item.hpp"

namespace kib {

class PlayerSession;
class VokAccount;

/// The catalogue that is compiled into the program, and the lookups that every screen shares.
/// The tables are empty until `Load`.
class Props {
 public:
  static void Load();
  /// Rebuilds `Achievements` in the current language.
  static void LoadAchievements();

  /// Null when there is no such item.
  static const ShopItem* GetShopItem(std::string_view category, int index);
  static const ShopItem* FindItem(std::string_view category, int index) { return GetShopItem(category, index); }
  /// The first style when none has this index.
  static const ChatBarStyle& GetChatBarStyle(int index);

  /// The name to show for a player: with clean names on, one from the pool that stays theirs for the run.
  /// This and the badged names need the own account, so only the client defines them.
  static std::string GetCleanName(const std::string& playerKey, const std::string& nickname);
  /// The clean name behind the sprites of the player's roles and badge.
  static std::string GetBadgedNickName(const PlayerSession& seat);
  static std::string GetBadgedNickName(const VokAccount& account);

  /// Such as "1D, 2H, 5S". Empty from `daysLimit` days on, and below one second.
  static std::string GetFormattedTimeAgo(Duration span, int daysLimit);
  static std::string GetFormattedTimeAgo(Moment pointInTime, int daysLimit);

  static inline std::vector<ShopItem> ShopItems;
  static inline std::vector<ChatBarStyle> ChatBarStyles;
  /// By achievement index.
  static inline std::vector<Achievement> Achievements;
  /// By avatar number; the last two avatars do not wave.
  static inline std::vector<AvatarWave> AvatarWaveData;
  static inline bool Loaded = false;

  /// Turns a key into its text. Until it is set, captions are their keys.
  static inline std::function<std::string(const std::string&)> Translate;
  /// What ages are measured by. Until it is set, the device's clock stands in.
  static inline std::function<Moment()> ServerClock = Moment::Now;

  static inline bool CleanNamesOn = false;
  static inline std::vector<std::string> AvaiableNames;
  static inline std::map<std::string, std::string> AssignedNames;

  /// Absent until the options window has fetched the list.
  static inline std::optional<std::vector<LanguageOption>> AvaiableLanguages;
  static inline const std::vector<std::string> clientAbilities{"FastPick"};
  /// The seats of a quick match.
  static inline int MaxMMPlayers = 4;

 private:
  static void LoadWavePositions();
  static void LoadChatBarStyles();
  static void LoadShopItems();
};

}  // namespace kib
