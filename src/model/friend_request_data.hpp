#pragma once

#include <string>

namespace kib {

/// A player who asks to be friends.
struct FriendRequestData {
  std::string Country;
  std::string NickName;
  std::string PlayerID;
  int Avatar = 0;
  int XP = 0;
};

}  // namespace kib
