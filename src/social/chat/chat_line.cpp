/*
 * Converts a chat record into the line that the views show, settling the writer's name, style,
 * avatar address and link once, so that the views need not work them out again.
 */
#include "social/chat/chat_line.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "model/chat_record.hpp"
#include "services/player_text.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {

ChatLine ChatLine::From(const ChatRecord& record) {
  // `GM` is text in the record, and no value but "1" sets the flag.
  return {.id = record.ID,
          .playerId = record.PlayerID,
          .playerDbID = record.PlayerDBID,
          .nickName = Props::GetCleanName(record.PlayerID, record.NickName),
          .avatar = record.Avatar,
          .customAvatar = UsableAvatarAddress(record.CustomAvatar),
          .badge = record.Badge,
          .gm = record.GM == "1",
          .message = record.Message,
          .visitLink = MenuChat::GetFamilyAddress(record.Message),
          .messageTime = record.CreatedTime,
          .pinned = record.Pinned,
          .style = Props::GetChatBarStyle(record.Style)};
}

std::string ChatLine::BadgedName() const {
  // A badge that the catalogue does not know yields null, and the name then stands alone.
  const ShopItem* item = Props::GetShopItem(ShopCategory::kBadges, badge);
  return (item ? "<sprite=" + item->Data + ">" : "") + ToUpper(NameAsTyped(nickName));
}

// A plain "http" address gives an empty string, which selects the built-in avatar.
std::string UsableAvatarAddress(const std::string& address) { return address.starts_with("https") ? address : ""; }

}  // namespace kib
