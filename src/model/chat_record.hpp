#pragma once

#include <string>
#include <string_view>

#include "base/ticks.hpp"

namespace kib {

/// One line of the public chat or of a lobby's chat.
class ChatRecord {
 public:
  /// Reads a chat line, which is not base64 as a whole. A broken line gives the record as far as it could be read.
  static ChatRecord FromBase64(std::string_view base64);
  std::string Serialize() const;

  std::string PlayerID;
  int PlayerDBID = 0;
  /// Not part of the chat line.
  std::string PlayerToken;
  std::string NickName;
  std::string CustomAvatar;
  int Avatar = 0;
  std::string Message;
  /// The line's own id, by which it is deleted.
  std::string ID;
  int Style = 0;
  int Badge = 0;
  bool Pinned = false;
  /// These two hold "1" when the writer has the role.
  std::string VIP;
  std::string GM;
  /// Empty in the public chat.
  std::string LobbyUID;
  Moment CreatedTime = Moment::Now();
};

}  // namespace kib
