/*
 * Carries out what a player can do with a friend, from the data in the friend's presence. Watching
 * and joining put up a loading notice and then send the request, while the other two leave the
 * friend's details in shared state and open a window that goes on from there.
 */
#include "social/friend_actions.hpp"

#include "base/base64.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "model/account_presence.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "social/messages/private_messages_window.hpp"

namespace kib::FriendActions {
namespace {

// If the wait runs out after kReplySeconds, the callback reports that joining failed.
void WaitForEntry(const AccountPresence& presence) {
  Connection::ShowLoading(Translator::Get("JOINING_INPROGRESS", presence.GameUID), true, MenuNotices::kReplySeconds,
                          [] { MenuNotices::Tell("TITLE_TIMEOUT", Translator::Get("JOIN_DIRECT_ERROR", "")); });
}

}  // namespace

void WriteTo(const AccountPresence& presence) {
  // The receiver is set before the window opens, so that it opens for this friend.
  PrivateMessagesWindow::ReceiverID = presence.Id;
  PrivateMessagesWindow::ReceiverName = presence.Name;
  Connection::OpenMyMessagesCanvas("Canvas");
}

void Watch(const AccountPresence& presence) {
  WaitForEntry(presence);
  Connection::Send("WatchRequest", presence.GameUID);
}

void JoinGame(const AccountPresence& presence) {
  WaitForEntry(presence);
  Connection::Send("JoinRoom", ToBase64(presence.GameUID), ToBase64("0"), ToBase64("0"));
}

void JoinWithPassword(const AccountPresence& presence) {
  // The password is still to be asked for, so the lobby's id and name are kept on the connection
  // until it is given.
  Connection::instance->aboutJoinID = presence.GameUID;
  Connection::instance->aboutJoinName = presence.Name;
  VokGame::instance->RequestLobbyPassword(VokGame::kJoinPassword, Translator::Get("BTN_JOIN"));
}

}  // namespace kib::FriendActions
