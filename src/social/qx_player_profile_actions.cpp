/*
 * Carries out what the profile's buttons and options menu ask for. Requests go out through
 * Connection::Send, while the local account, the friend list and the widgets change at once,
 * without waiting for a reply. The options menu reports a choice by its text, so the labels made
 * when it opens and those compared afterwards have to come from the same translation keys.
 * Unfriending and kicking ask for confirmation before anything is sent.
 */
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

// Used both to fill the menu and to recognise the choice in OnOptionClicked, because the
// comparison covers the colour tags as well as the words.
std::string ReportEntry() { return "<COLOR=#EB345E>" + Translator::Get("PROFILE_REPORT") + "</COLOR>"; }

}  // namespace

void QXPlayerProfile::AddFriendClicked() {
  Connection::Send("SendFriendRequest", MyAccount.PlayerID);
  ShowRequestSent(true);
}

void QXPlayerProfile::UnfriendClicked() {
  // The answer can come after the window is gone, so the lambda holds its own copy of the id and
  // tests the Ref before touching the window. The request and the friend list don't depend on it.
  MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_UNFRIEND"),
                                 Translator::Get("UNFRIEND_MESSAGE", NameAsTyped(MyAccount.NickName)),
                                 Translator::Get("BTN_DELETE"), Translator::Get("BTN_NO") + " :(",
                                 [window = Ref(this), playerId = MyAccount.PlayerID](bool yes) {
                                   if (!yes) return;
                                   Connection::Send("Unfriend", playerId);
                                   QXFriendList::friends.Remove(playerId);
                                   if (window) window->ShowFriendship(false);
                                 });
}

void QXPlayerProfile::TurnIntoFriend(const std::string& playerId) {
  if (playerId == MyAccount.PlayerID) ShowFriendship(true);
}

void QXPlayerProfile::ShowFriendship(bool isFriend) {
  // Either outcome settles a pending request, so its display is reset before one of the two
  // buttons is chosen.
  ShowRequestSent(false);
  AddFriendButton->SetActive(!isFriend);
  UnfriendButton->SetActive(isFriend);
}

void QXPlayerProfile::OptionsButtonClicked() {
  if (!Connection::MyAccount) return;
  const VokAccount& me = *Connection::MyAccount;
  const int id = MyAccount.Id;
  // The mute and block entries name the opposite of the current state, so the chosen text alone
  // tells OnOptionClicked which value to set.
  std::vector<std::string> entries{
      me.IsPlayerReported(id) ? QXDropDown::kDisabled + Translator::Get("PROFILE_REPORTED") : ReportEntry(),
      Translator::Get(me.IsPlayerMuted(id) ? "PROFILE_UNMUTE" : "PROFILE_MUTE"),
      Translator::Get(me.IsPlayerBlocked(id) ? "PROFILE_UNBLOCK" : "PROFILE_BLOCK"),
  };
  // Kicking goes on top, set off by a separator: the master's menu has five entries instead of
  // three.
  if ((ProfileLoadOrigin == "Game" || ProfileLoadOrigin == "Lobby") && Connection::ImMaster()) {
    entries.insert(entries.begin(), {Translator::Get("BTN_KICK"), QXDropDown::kSeparator});
  }
  QXDropDown::Show(Stage::Get("Canvas"), Bind(*this, &QXPlayerProfile::OnOptionClicked), entries);
}

void QXPlayerProfile::OnOptionClicked(const std::string& option) {
  if (option == Translator::Get("PROFILE_MUTE")) return Mute(true);
  if (option == Translator::Get("PROFILE_UNMUTE")) return Mute(false);
  if (option == Translator::Get("PROFILE_BLOCK")) return Block(true);
  if (option == Translator::Get("PROFILE_UNBLOCK")) return Block(false);
  if (option == Translator::Get("BTN_KICK")) return KickClicked();
  if (option == ReportEntry()) Report();
}

void QXPlayerProfile::Mute(bool mute) {
  Connection::MyAccount->MutePlayer(MyAccount.Id, mute);
  Connection::Send("TogglePlayerMute", MyAccount.Id, mute);
  // Muting in the menu scene also clears that player's lines from the phone chat; unmuting leaves
  // the chat as it is.
  if (!mute || VokGame::LoadedLevel() != SceneIndex::kMenu) return;
  if (const auto& chat = VokGame::instance->phoneChatMenu) chat->DeleteAllMessagesFromPlayer(MyAccount.Id);
}

void QXPlayerProfile::Block(bool block) {
  Connection::MyAccount->BlockPlayer(MyAccount.Id, block);
  Connection::Send("TogglePlayerBlock", MyAccount.Id, block);
  PaintAvatar(*Avatar, block ? kBotAvatar : MyAccount.Avatar);
  if (VokGame::LoadedLevel() != SceneIndex::kMatch) return;
  // The blocked player may also sit at the table, where the bar has its own picture. Seats are
  // matched by database id, and a seat without a bar is passed over.
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (seat->PlayerDBID == MyAccount.Id && seat->Bar) seat->Bar->RepaintAvatar();
  }
}

void QXPlayerProfile::Report() {
  Connection::Send("ReportPlayer", MyAccount.Id);
  Connection::MyAccount->ReportPlayer(MyAccount.Id);
}

void QXPlayerProfile::KickClicked() {
  std::string question = Translator::Get("KICK_BUTTON_MESSAGE", NameAsTyped(MyAccount.NickName));
  if (Connection::MyLobby && Connection::MyLobby->IsOn("Friendly")) {
    question += " " + Translator::Get("KICK_BUTTON_FRIENDLY_MESSAGE");
  }
  // Only the id is captured, since nothing in this window changes after a kick.
  MessageBox::ShowSimpleQuestion("KICK.", question, Translator::Get("BTN_KICK"), Translator::Get("BTN_CANCEL"),
                                 [playerId = MyAccount.PlayerID](bool yes) {
                                   if (yes) Connection::Send("Kick", playerId);
                                 });
}

}  // namespace kib
