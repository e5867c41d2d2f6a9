/*
 * Answers the client's shop and achievement commands. Each handler reads its arguments from the
 * request in a fixed order and leaves the outcome in two places: purchases go into the database,
 * while the selected item, the coins and the claim marks belong to the player. Buying and
 * selecting are one command, which settles the item's terms and ownership before it changes
 * anything.
 */
#include "standin/shop/shop.hpp"

#include <algorithm>

#include "catalogue/props.hpp"
#include "model/value_packs.hpp"
#include "standin/accounts/progress.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

struct Terms {
  // The level a free item asks for, or kEventItem for one that can be neither bought nor selected
  // until it is owned.
  int unlocksIn = 0;
  int price = 0;
};

std::optional<Terms> TermsOf(std::string_view category, int index) {
  if (const ShopItem* item = Props::GetShopItem(category, index)) return Terms{item->UnlocksIn, item->Price};
  // This returns a reference and so cannot say that there is no such style. Comparing the index
  // below tells a real match from a substitute.
  const ChatBarStyle& style = Props::GetChatBarStyle(index);
  if (category == ShopCategory::kChat && style.Index == index) return Terms{style.UnlocksIn, style.Price};
  return std::nullopt;
}

bool Owns(World& world, const Player& player, std::string_view category, int index) {
  return !world.database
              .Run("SELECT 1 FROM purchases WHERE player = ? AND category = ? AND item = ?", player.Id(), category,
                   index)
              .empty();
}

void LoadShopItems(Request& request) {
  std::string owned;
  for (const auto& row :
       request.world.database.Run("SELECT category, item FROM purchases WHERE player = ?", request.player.Id())) {
    owned += fmt::format("{},{}\n", row[0], row[1]);
  }
  request.Reply(owned.empty() ? "0" : owned);
}

/// Selects what the player owns or may have for nothing, and buys anything else.
void UseStoreItem(Request& request) {
  Player& player = request.player;
  const std::string category = request.Text();
  const int index = request.Int();
  const auto terms = TermsOf(category, index);
  if (!terms) return request.Refuse("NotExist");

  const bool owned = Owns(request.world, player, category, index);
  if (!owned && terms->unlocksIn == kEventItem) return request.Refuse("NotOwned");
  // The level counts for free items only: with price 0 and unlocksIn 5, level 4 is refused and
  // level 5 may select. A priced item asks for coins alone.
  if (!owned && terms->price == 0 && player.Level() < terms->unlocksIn) return request.Refuse("LowLevel");
  const bool buys = !owned && terms->price > 0;
  // Having exactly the price is enough: 300 coins buy an item for 300 and leave 0.
  if (buys && player.Coins() < terms->price) return player.Send(Message("BuyItemRequest", false, "NoCoins"));

  // Every refusal has returned by now, so a refused item never becomes the selected one.
  player.Change("StoreSelected_" + category, index);
  if (!buys) return request.Reply(true, category, index);
  GrantItem(request.world, player, category, index);
  player.Store("Coins", player.Coins() - terms->price);
  // Sent after the coins are taken, since it carries the new balance.
  player.Send(Message("BuyItemRequest", true, "Bought", category, index, player.Coins()));
  CountTowards(player, AchievementGoal::ItemBought);
}

void AchLoad(Request& request) {
  PropertyMap unlocked;
  for (const Achievement& achievement : Props::Achievements) {
    // Counted afresh over all people for each achievement, at every load.
    const auto count = std::ranges::count_if(
        request.world.accounts.People(), [&](const Player* player) { return HasReached(*player, achievement.Index); });
    unlocked.Set(fmt::format("GlobalAch_{}", achievement.Index), std::to_string(count));
  }
  request.Reply(Extensions::ToBase64(request.player.Account().Properties), Extensions::ToBase64(unlocked));
}

/// A refusal has no answer: the client takes any for a grant.
void AchClaim(Request& request) {
  Player& player = request.player;
  const int index = request.Int();
  const std::string claimed = fmt::format("AchClaim_{}", index);
  // The range is tested first, because the index comes from the client and is used for the lookups
  // that follow. A claim already marked 1 ends here, so a reward is paid once.
  if (index < 0 || index >= kAchievementCount || !HasReached(player, index) || player.Number(claimed) == 1) return;
  const int reward = Props::Achievements.at(index).Reward;
  player.Change(claimed, 1);
  player.AddCoins(reward);
  request.Reply(index, reward, player.Coins());
}

constexpr Command kCommands[] = {
    {"LoadShopItems", LoadShopItems},
    {"UseStoreItem", UseStoreItem},
    {"AchLoad", AchLoad},
    {"AchClaim", AchClaim},
};

}  // namespace

// Checks neither price, level nor coins; that is left to the caller.
void GrantItem(World& world, const Player& player, std::string_view category, int index) {
  world.database.Run("REPLACE INTO purchases VALUES (?, ?, ?)", player.Id(), category, index);
}

Commands ShopCommands() { return kCommands; }

}  // namespace kib::standin
