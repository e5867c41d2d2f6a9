/*
 * Fills the shared tables once, answers lookups in them by linear search, and turns ages into
 * short texts. The lookups hand out pointers and references into the vectors, which reloading a
 * table invalidates.
 */
#include "catalogue/props.hpp"

#include <algorithm>
#include <utility>

#include "base/text.hpp"

namespace kib {

void Props::Load() {
  // The flag is set before the loaders run, so a later call returns at once and the shop items are
  // not appended twice.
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
  // The call at(0) throws while the list is still empty, as it is before Load.
  return found == ChatBarStyles.end() ? ChatBarStyles.at(0) : *found;
}

std::string Props::GetFormattedTimeAgo(Duration span, int daysLimit) {
  if (span.TotalDays() >= daysLimit) return "";
  const std::pair<int, char> units[] = {
      {span.Days(), 'D'}, {span.Hours(), 'H'}, {span.Minutes(), 'M'}, {span.Seconds(), 'S'}};
  std::vector<std::string> parts;
  for (const auto& [count, letter] : units) {
    if (count > 0) parts.push_back(std::to_string(count) + letter);
  }
  return Join(parts, ", ");
}

std::string Props::GetFormattedTimeAgo(Moment pointInTime, int daysLimit) {
  return GetFormattedTimeAgo(ServerClock() - pointInTime, daysLimit);
}

}  // namespace kib
