/*
 * Unpacks private messages, friend lists and player profiles and passes them to the windows that
 * show them. Most of the data is Base64 text, turned into records here or by the model types. A
 * broken inbox or friend record is left out on its own where its parser returns nothing, while an
 * exception during the friend update ends that update with a log line.
 */
#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/account_presence.hpp"
#include "model/value_packs.hpp"
#include "net/exception_reporter.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/manage_player_window.hpp"
#include "social/messages/private_messages_window.hpp"
#include "social/qx_find_friend.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"

namespace kib {
namespace {

constexpr std::size_t kMostFriends = 151;
/// A shorter line ends the list.
constexpr std::size_t kShortestFriendEntry = 10;

// Takes the message by value on purpose: reading moves through the copy and leaves the caller's
// position alone. That lets OnGetFriends count the entries and then have FriendsReceived read the
// same ones again. Reading stops after 151 entries, so a longer list is cut.
std::vector<std::string> ReadFriendEntries(RJMMessage message) {
  std::vector<std::string> entries;
  while (entries.size() < kMostFriends) {
    std::string entry = message.GetAnotherString();
    if (entry.size() < kShortestFriendEntry) break;
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool IsOnline(const std::string& entry) {
  constexpr std::size_t kLeastFields = 7;
  constexpr std::size_t kOnlineField = 2;
  const std::vector<std::string> fields = Split(Extensions::FromBase64(entry), ',');
  // A decoded entry "a,b,1,c,d,e,f" counts as online. With fewer than seven fields it counts as
  // offline, whatever its third field says. The size check must come first, as it guards the
  // index.
  return fields.size() >= kLeastFields && fields[kOnlineField] == "1";
}

}  // namespace

void VokGame::OnMyMessages(RJMMessage& message) {
  const std::string pack = message.GetAnotherString();
  const int count = message.GetAnotherInt();
  ExceptionReporter::Info("Vars saved");

  std::vector<PrivateMessagePtr> inbox;
  // Only a count of 0 together with "-1" means an empty inbox. A count of 0 with any other pack is
  // still decoded.
  if (count != 0 || pack != "-1") {
    ExceptionReporter::Info("Iniitalizing list");
    std::vector<std::string> texts;
    Extensions::FromBase64(texts, pack);
    ExceptionReporter::Info("List initialized. Is null? False");
    for (const std::string& text : texts) {
      // Records that can't be read are dropped, so the inbox may end up smaller than count.
      if (PrivateMessagePtr record = PrivateMessage::FromBase64(text)) inbox.push_back(std::move(record));
    }
    ExceptionReporter::Info("UpdateMyMessagesCounter");
  }
  // Replaces the old inbox as a whole, also with an empty one. The counter is updated afterwards
  // so that it can reflect the new list.
  PrivateMessagesWindow::MyMessages = std::move(inbox);
  mainMenu->UpdateMyMessagesCounter();
}

void VokGame::OnGetFriends(RJMMessage& message) {
  Quietly("GetFriends", [&] {
    const auto online = std::ranges::count_if(ReadFriendEntries(message), IsOnline);
    mainMenu->FriendsCounterPhone->SetText(std::to_string(online));
    FriendsReceived(message);
  });
}

void VokGame::FriendsReceived(const RJMMessage& message) {
  ExceptionReporter::Info("FriendsReceived()");
  for (const std::string& entry : ReadFriendEntries(message)) {
    if (const auto presence = AccountPresence::FromBase64(entry)) QXFriendList::UpdateFriendData(*presence);
  }
}

void VokGame::OnFindFriend(RJMMessage& message) {
  // The result is dropped if the search window has been closed in the meantime.
  if (auto* window = Stage::Find<QXFindFriend>()) window->SearchResultsReceived(message);
}

void VokGame::OnShowSimpleProfile(RJMMessage& message) {
  // Moves the time of the last request a day back, so a check of the time passed since then finds
  // a long gap.
  Connection::LastSimpleProfileRequestTime = Moment::Now().AddDays(-1);
  const std::optional<std::string> text = message.TryGetAnotherString();
  const bool myFriend = message.GetAnotherBool();
  ExceptionReporter::Info(std::string("Showing profile. Its null? ") + (text ? "False" : "True"));
  // A missing text becomes an empty one, so the profile still opens, with an account built from
  // "".
  ShowQXProfile(VokAccount(text.value_or("")), myFriend);
}

void VokGame::ShowQXProfile(const VokAccount& account, bool myFriend) {
  ExceptionReporter::Guarded("ShowQXProfile()", [&] { QXPlayerProfile::Open(account, myFriend); });
}

void VokGame::OnManagePlayer(RJMMessage& message) {
  const bool found = message.GetAnotherString() == "1";
  // Holds the account data if the player was found, and otherwise the detail shown in the error
  // message.
  const std::string text = message.GetAnotherString();
  if (found) {
    const VokAccount account(text);
    OpenWindow("ManagePlayerWindow").Get<ManagePlayerWindow>().LoadProfile(account, false);
  } else {
    MessageBox::Show("Error", "Error while requesting the player data. <color=#eb346b>" + text + "</color>", "Ok.");
  }
}

}  // namespace kib
