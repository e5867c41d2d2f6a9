#pragma once

namespace kib {

class AccountPresence;

/// What both the friend list and the side panel can do with a friend.
namespace FriendActions {

void WriteTo(const AccountPresence& presence);
void Watch(const AccountPresence& presence);
void JoinGame(const AccountPresence& presence);
/// Only in the menu, which has the password window.
void JoinWithPassword(const AccountPresence& presence);

}  // namespace FriendActions
}  // namespace kib
