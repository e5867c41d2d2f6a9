#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ref.hpp"
#include "base/ticks.hpp"

namespace kib {

class Node;

/// One private message between two players. The inbox and its rows share it.
class PrivateMessage {
 public:
  /// Null when one of the times is no date.
  static std::shared_ptr<PrivateMessage> FromBase64(std::string_view base64Data);
  /// Written now, and not seen yet.
  static std::shared_ptr<PrivateMessage> CreateNew(std::string fromId, std::string fromName, int fromAvatar,
                                                   std::string toId, std::string toName, int toAvatar,
                                                   std::string messageContent);
  std::string Serialize() const;

  bool IsSeen() const { return SeenTime >= CreatedTime; }

  int Id = 0;
  std::string SenderID;
  std::string SenderName;
  int SenderAvatar = 0;
  std::string ReceiverID;
  std::string ReceiverName;
  int ReceiverAvatar = 0;
  std::string MessageContent;
  Moment CreatedTime;
  Moment SeenTime;
  /// The message's row while the inbox is open.
  Ref<Node> RowObject;
};

using PrivateMessagePtr = std::shared_ptr<PrivateMessage>;

}  // namespace kib
