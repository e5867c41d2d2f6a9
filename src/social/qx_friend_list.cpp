/*
 * Keeps the table of friends and draws a window from it. The table is static and outlives each
 * window, whereas the rows are a snapshot: Start launches DrawFriends, which adds one row a frame,
 * online friends first, and only then replaces the spinner with the list. Server replies come in
 * through OnMessage, which reads a clone so that the cursor of the raised message stays where it
 * was for other listeners.
 */
#include "social/qx_friend_list.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/player_text.hpp"
#include "services/reason_texts.hpp"
#include "services/translator.hpp"
#include "social/friend_row.hpp"
#include "social/friend_status.hpp"

namespace kib {
namespace {

// Screen names and game states share this table, and several lead to the same text: "Playing" and
// "ReserveSlots" both give the one for playing.
constexpr ReasonText kScreenTexts[] = {
    {"Menu", "FR_FRIENDSCREEN_IN_MENU"},
    {"Disconnected", "FR_FRIENDSCREEN_OFFLINE"},
    {"Void", "FR_FRIENDSCREEN_OFFLINE"},
    {"Lobby", "FR_GAMESTATE_INLOBBY"},
    {"InLobby", "FR_GAMESTATE_INLOBBY"},
    {"Playing", "FR_GAMESTATE_PLAYING"},
    {"ReserveSlots", "FR_GAMESTATE_PLAYING"},
    {"Game", "FR_GAMESTATE_PLAYING"},
    {"GamePlaying", "FR_GAMESTATE_PLAYING"},
    {"WinScreen", "FR_GAMESTATE_WINSCREEN"},
    {"Ended", "FR_GAMESTATE_WINSCREEN"},
    {"Watching", "FR_GAMESTATE_WATCHING"},
    {"Achievements", "TITLE_ACHIEVEMENTS"},
    {"Browsing Lobbies", "FR_FRIENDSCREEN_BROWSING_LOBBIES"},
    {"Lobbies", "FR_FRIENDSCREEN_BROWSING_LOBBIES"},
    {"Matchmaking", "FR_FRIENDSCREEN_QUICK_GAME"},
};

constexpr ReasonText kInviteRefusals[] = {
    {"NotPlaying", "STARTFAIL_NOTCONNECTED"}, {"DoesntExist", "FR_INVITE_ERR_DOESNTEXIST"},
    {"Offline", "FR_INVITE_ERR_OFFLINE"},     {"FriendsError", "FR_INVITE_ERR_UNKNOWN"},
    {"NotFriend", "FR_INVITE_ERR_NO_FRIEND"}, {"Error", "FR_INVITE_ERR_TRY_AGAIN"},
};

bool IsInMenu() { return VokGame::LoadedLevel() == SceneIndex::kMenu; }

// The scene is checked first, so the main menu is followed only while the menu scene is loaded.
bool IsInOwnLobby() { return IsInMenu() && VokGame::instance->mainMenu->content == MainMenu::kOwnLobby; }

/// Those who are offline come in the order in which they were last seen.
std::vector<AccountPresence> FriendsWhoAre(bool online) {
  // The result is a list of its own, so filtering and sorting leave the table alone, and
  // DrawFriends can walk it across frames while the table changes.
  std::vector<AccountPresence> chosen = QXFriendList::friends.Values();
  std::erase_if(chosen, [online](const AccountPresence& presence) { return presence.Online != online; });
  // The smallest ConTime comes first, and friends with equal times keep their order from the
  // table.
  if (!online) std::ranges::stable_sort(chosen, {}, &AccountPresence::ConTime);
  return chosen;
}

}  // namespace

void QXFriendList::UpdateFriendData(AccountPresence presence) {
  if (const AccountPresence* known = friends.Find(presence.Id)) presence.LastShownState = known->LastShownState;
  // The id is copied first because the next line moves the whole entry away; reading it from there
  // in the same call could find an emptied string.
  const std::string id = presence.Id;
  friends.Set(id, std::move(presence));
}

void QXFriendList::BelongTo(const std::string& playerId) {
  // The new owner is stored in either case. Going from "7" to "7" keeps the table, and going from
  // "7" to "8" empties it.
  if (std::exchange(owner_, playerId) != playerId) friends.Clear();
}

std::string QXFriendList::TranslateScreen(std::string_view screen) { return ExplainReason(screen, kScreenTexts); }

void QXFriendList::Start() {
  Show();
  if (Connection::instance) {
    Connection::instance->OnMessage.Add(*this,
                                        [this](const Connection::MessageArgs& args) { OnMessage(args.Message); });
  }
  StartRoutine(DrawFriends());
}

void QXFriendList::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

void QXFriendList::SearchClicked() { Connection::ShowFriendSearch(Origin); }

Routine QXFriendList::DrawFriends() {
  // The table is read again for the offline pass, many frames after the online one. A friend who
  // went offline in between would be in both lists, and this record of ids keeps them from getting
  // a second row.
  std::vector<std::string> drawn;
  for (const bool online : {true, false}) {
    for (const AccountPresence& presence : FriendsWhoAre(online)) {
      if (std::ranges::count(drawn, presence.Id) > 0) continue;
      drawn.push_back(presence.Id);
      Guard([&] { AddFriend(presence); });
      // Waiting after each row spreads the work, so 50 friends take about 50 frames, during which
      // the spinner stays.
      co_await EndOfFrame();
    }
  }
  // The caption has to wait until here, since AddFriend raises the count row by row.
  RefreshCaption();
  LoadedContent->SetActive(true);
  Spinner->SetActive(false);
}

void QXFriendList::AddFriend(const AccountPresence& presence) {
  ++totalFriends;
  auto& row = RowTemplate.Instantiate<FriendRow>(*Rows);
  const Ref<Node> node = row.GetNode();
  row.Paint(presence, FriendStatus::OfFriend(presence));
  row.MainButton->OnClick.Add(Bind(*this, &QXFriendList::FriendClicked, node, presence));
  row.DeleteButton->OnClick.Add(Bind(*this, &QXFriendList::DeleteFriend, node, presence.Id));

  const Ref<Node> fastInvite = row.FastInviteButton->GetNode();
  // The quick invitation makes sense only for an online friend while the player is in their own
  // lobby, so otherwise the button is removed and gets no handler.
  if (!presence.Online || !IsInOwnLobby()) return fastInvite->Destroy();
  // The id and name are captured as copies, since the click may come long after the caller's entry
  // is gone. Destroying the button at the end limits each row to one quick invitation.
  row.FastInviteButton->OnClick.Add([fastInvite, id = presence.Id, name = NameAsTyped(presence.Name)] {
    MenuNotices::AlertGood(Translator::Get("PLAYER_INVITED", name));
    Connection::Send("InviteFriend", id);
    fastInvite->Destroy();
  });
}

void QXFriendList::DeleteFriend(const Ref<Node>& row, const std::string& playerId) {
  friends.Remove(playerId);
  Connection::Send("DeleteFriend", playerId);
  // The count follows the rows and not the table, so it goes down only when there is a row to
  // destroy. The table and the server are told either way.
  if (row) {
    --totalFriends;
    row->Destroy();
  }
  RefreshCaption();
}

void QXFriendList::RefreshCaption() {
  // Only a count of exactly 1 takes the singular text; 0 takes the plural and also brings up the
  // notice.
  CaptionText->SetText(Translator::Get(totalFriends == 1 ? "FR_ONE_FRIEND" : "FR_MORE_FRIENDS", totalFriends));
  NoFriends->SetActive(totalFriends == 0);
}

void QXFriendList::OnMessage(const RJMMessage& raised) {
  RJMMessage message = raised.Clone();
  const std::string command = message.GetAnotherString();
  if (command == "InviteFriend") {
    OnInviteFriend(message);
  } else if (command == "SendFriendRequest" && message.GetAnotherBool()) {
    // The id is not used, but it has to be read to move the cursor on to the name behind it.
    [[maybe_unused]] const std::string playerId = message.GetAnotherString();
    MenuNotices::Tell("FRIENDADDED_CAPTION",
                      Translator::Get("FRIENDADDED_MESSAGE", NameAsTyped(message.GetAnotherString())));
  }
}

void QXFriendList::OnInviteFriend(RJMMessage& message) {
  // These four reads follow the order of the fields in the reply, so they must not be rearranged
  // or made conditional.
  const bool sent = message.GetAnotherBool();
  const std::string reason = message.GetAnotherString();
  const std::string playerId = message.GetAnotherString();
  const std::string name = message.GetAnotherString();
  // Which field is indispensable depends on the outcome: the player id when the invitation was
  // sent, the reason when it was refused. If that one is empty, the reply counts as cut short.
  if (sent ? playerId.empty() : reason.empty()) {
    Log::Warning("The reply to an invitation is cut short");
    MenuNotices::TellError(Translator::Get("FR_INVITE_ERR_MESSAGE"));
  } else if (sent) {
    // FriendClicked looks here to offer "already invited" in place of an invitation. The list
    // belongs to this window, so a new window starts without it.
    invitedPlayers.push_back(playerId);
    if (IsInMenu()) MenuNotices::AlertGood(Translator::Get("PLAYER_INVITED", NameAsTyped(name)));
  } else {
    MenuNotices::TellError(fmt::format("{}. <color=#F2B16D>{}</color>", Translator::Get("FR_INVITE_ERR_MESSAGE"),
                                       ExplainReason(reason, kInviteRefusals)));
  }
}

}  // namespace kib
