#include "catalogue/props.hpp"

#include <algorithm>
#include <utility>

namespace kib {

void Props::Load() {
  if (std::exchange(Loaded, true)) return;
  LoadWavePositions();
  LoadAchievements();
  LoadChatBarStyles();
  LoadShopItems();
}

const ShopItem* Props::GetShopItem(std::string_view category, int index) {
  const auto found = std::ranges::find_if(
      ShopItems, [&](const ShopItem& item) { return item.Index == index && item.Category == category; });
  return found == ShopItems.end() ? nullptr : &*found;
}

const ChatBarStyle& Props::GetChatBarStyle(int index) {
  const auto found = std::ranges::find(ChatBarStyles, index, &ChatBarStyle::Index);
  return found == ChatBarStyles.end() ? ChatBarStyles.at(0) : *found;
}

}  // namespace kib
