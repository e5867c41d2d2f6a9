#pragma once

#include <optional>
#include <string>

#include "base/ticks.hpp"
#include "catalogue/chat_bar_style.hpp"

namespace kib {

class ChatRecord;

/// A line of the chat as the two views show it.
struct ChatLine {
  /// With the writer's clean name and style, and only the link and the avatar address that may be used.
  static ChatLine From(const ChatRecord& record);

  /// A system line has no writer to show, and keeps its case.
  bool IsSystemLine() const { return playerId.starts_with("%NOTITLE"); }
  bool IsHighlightedSystemLine() const { return playerId.starts_with("%NOTITLECOLOR"); }
  /// In capitals, behind the sprite of the writer's badge.
  std::string BadgedName() const;

  std::string id;
  std::string playerId;
  int playerDbID = -1;
  std::string nickName;
  int avatar = 0;
  /// Empty for the built-in one.
  std::string customAvatar;
  int badge = -1;
  bool gm = false;
  std::string message;
  std::optional<std::string> visitLink;
  Moment messageTime;
  bool pinned = false;
  ChatBarStyle style;
};

/// The address of a player's own picture if it is a secure one, else nothing.
std::string UsableAvatarAddress(const std::string& address);

}  // namespace kib
