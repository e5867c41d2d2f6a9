/*
 * Builds the menu that drops down when a friend's row is clicked. FriendClicked maps each
 * translated label to an action, picking entries by the friend's presence, and gives the labels to
 * the drop-down; the label chosen is then looked up in the same map. The labels are the keys, so
 * two entries must never translate to the same text.
 */
#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "social/friend_actions.hpp"
#include "social/friend_status.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

using FriendAction = std::function<void(const AccountPresence&)>;

void ShowProfile(const AccountPresence& presence) {
  QXPlayerProfile::ProfileLoadOrigin = "FriendList";
  Connection::RequestSimpleProfile(presence.Id);
}

void Invite(const AccountPresence& presence) {
  const LobbyPtr& lobby = Connection::MyLobby;
  // The refusal needs a running match and a lobby whose property is exactly "0"; with no lobby or
  // another value the invitation is sent.
  if (VokGame::LoadedLevel() == SceneIndex::kMatch && lobby && lobby->Properties.GetOr("AnyTime") == "0") {
    MenuNotices::TellError(Translator::Get("CANT_QUEUE_ANYTIME_DISABLED"));
  } else {
    Connection::Send("InviteFriend", presence.Id);
  }
}

}  // namespace

void QXFriendList::FriendClicked(const Ref<Node>& row, const AccountPresence& presence) {
  // The row is remembered because the delete entry runs later and must know which row to remove.
  lastClickedFriend = row;
  OrderedMap<std::string, FriendAction> entries;
  const auto offer = [&](std::string_view key, FriendAction action) {
    entries.Set(ToUpper(Translator::Get(key, NameAsTyped(presence.Name))), std::move(action));
  };

  offer("FB_BUTTON_SEND_MESSAGE", FriendActions::WriteTo);
  offer("FR_BUTTON_SHOW_PROFILE", ShowProfile);
  offer("FR_BUTTON_DELETE_FRIEND", [this](const AccountPresence& each) { DeleteFriend(lastClickedFriend, each.Id); });
  // A game id of "0" brings no game entry. Otherwise at most one is offered: watching while a game
  // runs, joining between games, and joining with a password only from the menu scene.
  if (presence.GameUID != "0") {
    if (!IsBetweenGames(presence.GameState)) {
      offer("FR_BUTTON_WATCH_GAME", FriendActions::Watch);
    } else if (!presence.GamePassworded) {
      offer("FR_BUTTON_JOIN_GAME", FriendActions::JoinGame);
    } else if (VokGame::LoadedLevel() == SceneIndex::kMenu) {
      offer("FR_BUTTON_JOIN_W_PASS", FriendActions::JoinWithPassword);
    }
  }
  if (presence.Online) {
    const bool invited = std::ranges::count(invitedPlayers, presence.Id) > 0;
    // The entry for someone already invited has an empty action, so it is shown as information and
    // choosing it does nothing.
    invited ? offer("FR_ALREADY_INVITED", {}) : offer("FR_BUTTON_INVITE", Invite);
  }

  // The map and the presence are captured by value because the choice is made after this method
  // has returned.
  const auto choose = [entries, presence](const std::string& label) {
    if (const FriendAction action = entries.GetOr(label)) action(presence);
  };
  QXDropDown::Show(Stage::Get("Canvas"), WhileAlive(choose), entries.Keys());
}

}  // namespace kib
