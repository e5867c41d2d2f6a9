#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalogue/shop_item.hpp"

namespace kib {

struct ShopTab {
  const char* category;
  const char* captionKey;
  /// Of what one of its items is called.
  const char* kindKey;
  const char* emoji;
  /// What is selected for a player who has never chosen.
  int defaultIndex = 0;
};

/// In the order of their captions.
inline constexpr std::array<ShopTab, 7> kShopTabs{{
    {ShopCategory::kCards, "SHOPTAB_CARDSTYLES", "APPR_ITEM_NAME_CARD", "🎴"},
    {ShopCategory::kChat, "SHOPTAB_CHATS", "APPR_ITEM_NAME_CHAT", "💬"},
    {ShopCategory::kPlayerBar, "SHOPTAB_PLAYERBARS", "APPR_ITEM_NAME_PLAYERBAR", "🎨"},
    {ShopCategory::kWinnerEffect, "SHOPTAB_WINNEREFFECT", "APPR_ITEM_NAME_WINEFFECT", "🎉"},
    {ShopCategory::kSounds, "SHOPTAB_SOUNDS", "APPR_ITEM_NAME_SOUND", "🎺"},
    {ShopCategory::kThrowers, "SHOPTAB_THROWERS", "APPR_ITEM_NAME_THROWER", "🍅"},
    {ShopCategory::kBadges, "SHOPTAB_BADGES", "APPR_ITEM_NAME_BADGE", "👑", -1},
}};

inline constexpr int kCardsTab = 0;
inline constexpr int kPlayerBarsTab = 2;
inline constexpr int kWinnerEffectsTab = 3;

/// The account property that holds the index of the category's selected item.
inline std::string SelectionProperty(std::string_view category) { return "StoreSelected_" + std::string(category); }

/// The `UnlocksIn` of an item that needs no level.
inline constexpr int kAnyLevel = 999;

}  // namespace kib
