#pragma once

#include <string_view>

namespace kib::standin {

class Room;
struct Request;

/// The words in which a command for the lobby's master is refused.
struct Management {
  /// The answer's name, where it is not the command's.
  std::string_view reply;
  std::string_view noLobby = "NoGame";
  std::string_view notMaster = "NotMaster";
  bool anyMember = false;
};

/// The waiting lobby whose master sent the request. Otherwise it refuses the request and gives null.
Room* LobbyToManage(const Request& request, const Management& terms = {});

}  // namespace kib::standin
