/*
 * Plays whole exchanges between two players through local hosts: Ann is the real client, driven by
 * presses, and Bo sends raw messages and keeps what he receives in an inbox. An action on one side
 * is checked by its effect on the other, so each step waits for a condition or runs time forward
 * until the host has answered. The fixture registers and logs in Ann before each test. In what Got
 * returns, the command name is at index 0 and the first field at index 1.
 */
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/boards/top_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/menu_chat_item.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/chat/phone_chat_item.hpp"
#include "social/manage_player_window.hpp"
#include "social/qx_friend_list.hpp"
#include "standin/host/world.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/other_player.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

/// The real client as Ann, and Bo, who is played by hand, on one stand-in.
class HostedFriends : public ClientTest {
 protected:
  // Bo contacts the host before Ann's client starts. Ann is then registered without typing: once
  // the profile editor is shown, the pending profile and NeedRegister are set, and only then
  // ProfileCreated is called, since it acts on them. The last click dismisses the window that
  // follows the login.
  HostedFriends() {
    bo.Send("GetChatAndStats");

    StartClient(*this);
    RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
    Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
    Connection::instance->NeedRegister = true;
    VokGame::instance->ProfileCreated();
    RunUntil([] { return Connection::instance->LoggedIn; });
    Click("OK");
  }

  /// Lets the last window settle first, and the host answer afterwards.
  void Click(std::string_view target) {
    Run(1);
    Press(target);
    Run(1);
  }

  // Must stay declared before bo, who is constructed with it and has to be destroyed first.
  LocalHosts hosts{*this};
  OtherPlayer bo{hosts, "Bo"};
};

TEST_F(HostedFriends, TwoPlayersBecomeFriendsAndMeetInALobby) {
  const std::string ann = Connection::MyAccount->PlayerID;
  Connection::ShowFriendList();
  Click("Search");
  Click("SearchFor");
  Type("Bo");
  PressKey(Key::Enter);
  // Bo is the only hit, so the search has opened his profile, where this button is.
  Click("ADD FRIEND");
  EXPECT_EQ(bo.Got("FriendRequestReceived").at(1), ann);
  bo.Send("AcceptFriendRequest", {ann, true});
  RunUntilShown("Unfriend");

  bo.Send("CreateRoom");
  // A GameUID other than "0" shows that the host has reported Bo's new room to Ann, so he invites
  // her from a room she already sees him in.
  RunUntil([] { return !QXFriendList::friends.empty() && QXFriendList::friends.Values()[0].GameUID != "0"; });
  bo.Send("InviteFriend", {ann});
  Run(1);
  while (CanPress("GOT IT")) Click("GOT IT");
  Click("Accept");
  RunUntil([] { return VokGame::instance->mainMenu->content == MainMenu::kOwnLobby; });
}

TEST_F(HostedFriends, APrivateMessageIsReadAnsweredAndDeleted) {
  const auto openNewest = [this] {
    Press(*Connection::Inbox->front()->RowObject);
    Run(1);
  };
  bo.Send("WritePrivateMessage", {Connection::MyAccount->PlayerID, "Rematch?"});
  Click("PhoneMainButtons/Messages");
  openNewest();
  // Opening the message is enough to notify its sender that it was seen.
  EXPECT_FALSE(bo.Got("YourPrivateMessageSeen").empty());

  Click("REPLY");
  Click("Field");
  Type("Any time");
  Click("SEND");
  // The whole message travels as one Base64 field and has to be decoded before its text can be
  // compared.
  EXPECT_EQ(PrivateMessage::FromBase64(bo.Got("PrivateMessageReceived").at(1))->MessageContent, "Any time");

  openNewest();
  Click("DELETE");
  Click("YES");
  // Emptying the optional makes the wait below end only when the host's copy has arrived. Without
  // it the old local inbox would satisfy the condition at once, and the deletion would not be
  // proved on the host.
  Connection::Inbox.reset();
  Connection::Send("LoadMessages");
  RunUntil([] { return Connection::Inbox.has_value(); });
  // Has to be an ASSERT, because the next line reads front(), which is undefined on an empty
  // inbox. What is left is Ann's own reply; Bo's message is the one deleted.
  ASSERT_EQ(Connection::Inbox->size(), 1u);
  EXPECT_EQ(Connection::Inbox->front()->MessageContent, "Any time");
}

TEST_F(HostedFriends, MutingFromTheChatSilencesAPlayer) {
  const PhoneChat& chat = *VokGame::instance->phoneChatMenu;
  Click("PhoneMainButtons/Chat");
  // Counts relative to the rows already there, since the chat need not start empty.
  const std::size_t rowsBefore = chat.CreatedRows.size();
  bo.Send("Chat", {"Hello there", false, "0", false});
  RunUntil([&] { return chat.CreatedRows.size() > rowsBefore; });

  Press(chat.CreatedRows.back().node->Get<PhoneChatItem>().NickNameText->GetNode());
  Click("OPTIONS");
  Click(Translator::Get("PROFILE_MUTE"));
  Run(5);
  bo.Send("Chat", {"Anyone?", false, "0", false});
  Run(1);
  // Bo still gets both of his lines back from the host, so muting affects only what Ann sees. Her
  // rows return to the earlier count: the first line is taken away and the second never added.
  EXPECT_EQ(std::ranges::count(bo.inbox, "Chat", &RJMMessage::Command), 2);
  EXPECT_EQ(chat.CreatedRows.size(), rowsBefore);
}

TEST_F(HostedFriends, OnlyAnAdministratorCanBan) {
  Settings().SetString("AdminPass", LocalHosts::kAdminPass);
  ResourceCache::Create("ManageAllWindow", MainCanvas());
  Click("BO");
  Click("Value");
  Type("2");

  // The wrong password has to come first. Bo's inbox keeps what it receives, so after a successful
  // ban the check for an absent GotBanned could no longer hold.
  for (const bool administrator : {false, true}) {
    Settings().SetString("AdminPass", administrator ? LocalHosts::kAdminPass : "a-guess");
    Click("BAN");
    Click("YES.");
    EXPECT_EQ(bo.Got("GotBanned").empty(), !administrator);
  }
}

TEST_F(HostedFriends, AFriendIsInvitedFromTheFriendListAndFromTheSidePanel) {
  const std::string ann = Connection::MyAccount->PlayerID;
  std::string boId;
  for (const auto* player : hosts.standIn.Inside().accounts.Online()) {
    if (player->Name() == "Bo") boId = player->Id();
  }
  Connection::Send("SendFriendRequest", boId);
  Run(1);
  bo.Send("AcceptFriendRequest", {ann, true});
  VokGame::instance->Menu_CreateGame();
  Click("Understood");
  // Waits until Ann's table shows Bo online, because an offline friend could not be invited from
  // the list.
  RunUntil([] { return !QXFriendList::friends.empty() && QXFriendList::friends.Values()[0].Online; }, 30);
  // Counts in the inbox rather than using Got, which gives the fields of one message and could not
  // tell a second invitation from the first.
  const auto invitations = [this] { return std::ranges::count(bo.inbox, "GotInvited", &RJMMessage::Command); };

  Connection::ShowFriendList();
  Run(1);
  while (CanPress("GOT IT")) Click("GOT IT");
  Click("BO");
  Click("Invite");
  RunUntil([&] { return invitations() == 1; });
  EXPECT_EQ(bo.Got("GotInvited").at(1), Connection::MyLobby->DirectCode);
  RunUntilShown("You invited Bo.");
  Click("BO");
  // The list remembers the invitation and offers no second one, while the side panel below still
  // lets Ann invite again.
  EXPECT_TRUE(CanPress("Already invited"));
  // One for the menu, one for the list.
  for (int press = 0; press < 2; ++press) {
    PressKey(Key::Escape);
    Run(1);
  }

  TopMenu& panel = *VokGame::instance->topMenu;
  panel.SetActive(true);
  panel.ToggleFriendMode(true);
  Run(2);
  // The button's action depends on the friend's state, so the icon is checked first to be sure
  // that the press invites.
  EXPECT_EQ(panel.friendRows.At(boId)->Get<TopFriendRow>().ActionIcon->GetSprite(),
            panel.friendActionButtonSprites[TopMenu::kInvite]);
  Press(panel.friendRows.At(boId)->Get<TopFriendRow>().ActionButton->GetNode());
  RunUntil([&] { return invitations() == 2; });
}

TEST_F(HostedFriends, AnAdministratorRenamesAPlayerAndSetsOneOfTheirProperties) {
  Settings().SetString("AdminPass", LocalHosts::kAdminPass);
  ResourceCache::Create("ManageAllWindow", MainCanvas());
  Click("BO");
  // Renaming and setting a property both read this one field, so its text is replaced before each
  // command.
  TextInput& value = *Stage::Get("ManagePlayerWindow").Get<ManagePlayerWindow>().NickInput;

  value.SetText("Bobby");
  Click("Rename");
  Click("YES.");
  EXPECT_THAT(bo.Got("GotRenamed"), testing::ElementsAre("GotRenamed", "Bobby", ""));

  // The text is split at the equals sign into a name and a value, which reach Bo as separate
  // fields.
  value.SetText("VIP=1");
  Click("Set property");
  EXPECT_THAT(bo.Got("PropertyChanged"), testing::ElementsAre("PropertyChanged", "VIP", "1", ""));
}

TEST_F(HostedFriends, AnAdministratorDeletesAChatLineFromThePhoneChats) {
  Connection::IsAdmin = true;
  Settings().SetString("AdminPass", LocalHosts::kAdminPass);
  const PhoneChat& phone = *VokGame::instance->phoneChatMenu;
  MenuChat& panel = *VokGame::instance->chatMenu;
  panel.SetActive(true);
  Click("PhoneMainButtons/Chat");
  const std::size_t rowsBefore = phone.CreatedRows.size();
  bo.Send("Chat", {"Spam spam spam", false, "0", false});
  // The phone chat and the side panel build their own rows from the same line, so both must have
  // it before it is deleted.
  RunUntil([&] { return phone.CreatedRows.size() > rowsBefore && !panel.CreatedRows.empty(); });

  // Deletes from the panel's row but checks the phone's rows, proving that the removal reaches the
  // other view; Bo is told as well.
  panel.CreatedRows.back().node->Get<MenuChatItem>().DeleteClicked();
  RunUntil([&] { return phone.CreatedRows.size() == rowsBefore; });
  EXPECT_FALSE(bo.Got("MessageDeleted").empty());
}

}  // namespace
}  // namespace kib
