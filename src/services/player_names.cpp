/*
 * Makes the names that players are shown under. Both GetBadgedNickName overloads collect the
 * honours of their source and pass them to BadgedName, which puts sprite tags in front of the name
 * from GetCleanName. That name is the nickname itself, unless clean names are on and a substitute
 * is assigned to the player.
 */
#include "base/log.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "catalogue/props.hpp"
#include "net/connection.hpp"
#include "services/player_text.hpp"
#include "services/text_sprites.hpp"

namespace kib {
namespace {

constexpr int kNoBadge = -1;

struct Honours {
  bool vip = false;
  bool gameMaster = false;
  int badge = kNoBadge;
};

std::string BadgedName(const std::string& playerId, const std::string& nickname, Honours honours) {
  // The name is escaped before the sprite tags are added, so the tags in front still render.
  const std::string name = NameAsTyped(Props::GetCleanName(playerId, nickname));
  // Tests the raw nickname, because a substitute name would no longer carry the seat tag.
  if (Contains(nickname, NameTag::kBot) || Contains(nickname, NameTag::kKicked)) return name;

  std::string sprites;
  if (honours.vip) sprites += SpriteTag(kVipSprite);
  if (honours.gameMaster) sprites += SpriteTag(kAdminSprite);
  const ShopItem* badge = Props::GetShopItem(ShopCategory::kBadges, honours.badge);
  // An item may also be found for kNoBadge, and it must not add a sprite.
  if (badge && badge->Index != kNoBadge) sprites += "<sprite=" + badge->Data + ">";
  return sprites + name;
}

}  // namespace

std::string Props::GetCleanName(const std::string& playerKey, const std::string& nickname) {
  if (!CleanNamesOn) return nickname;
  if (playerKey.empty()) {
    Log::Debug("Playerkey null");
    return nickname;
  }
  const AccountPtr& mine = Connection::MyAccount;
  if (mine && mine->PlayerID == playerKey) return mine->NickName;
  // A substitute is drawn once and then kept for the player. While there are no names to draw
  // from, nothing is stored, so a later call can still assign one.
  if (!AssignedNames.contains(playerKey)) {
    if (AvaiableNames.empty()) return nickname;
    AssignedNames[playerKey] = Random::Shared().Pick(AvaiableNames);
  }
  return AssignedNames[playerKey];
}

std::string Props::GetBadgedNickName(const PlayerSession& seat) {
  // The game master flag stays false here, so a seat never shows the admin sprite.
  return BadgedName(seat.PlayerID, seat.Nickname, {.vip = seat.VIP, .badge = seat.Badge});
}

std::string Props::GetBadgedNickName(const VokAccount& account) {
  return BadgedName(account.PlayerID, account.NickName,
                    {.vip = account.GetProperty("VIP", 0) == 1,
                     .gameMaster = account.GetProperty("GM", 0) == 1,
                     .badge = account.GetProperty("StoreSelected_Badges", kNoBadge)});
}

}  // namespace kib
