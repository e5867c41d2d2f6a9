#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/handshake.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/chat/phone_chat_item.hpp"
#include "social/qx_friend_list.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

/// The real client as Ann, and Bo, who is played by hand, on one stand-in.
class HostedFriends : public ClientTest {
 protected:
  static constexpr standin::ConnectionId kBo = LocalHosts::kFirstOtherConnection;

  HostedFriends() {
    hosts.SentToOthers.Add(*this, [this](auto, const std::string& text) { bosInbox.emplace_back(text); });
    hosts.standIn.Connect(kBo);
    BoSends("AuthorizeProcessAnswer",
            {EncryptionHelper::Encrypt(BoGot("AuthorizeRequest").at(1), FakePlatform::kPassPhrase)});
    BoSends("Register", {"Bo", 3, Connection::BuildVersion, true});
    BoSends("GetChatAndStats");

    StartClient(*this);
    RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
    Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
    Connection::instance->NeedRegister = true;
    VokGame::instance->ProfileCreated();
    RunUntil([] { return Connection::instance->LoggedIn; });
    Click("OK");
  }

  void BoSends(std::string_view command, std::initializer_list<RJMMessage::Line> arguments = {}) {
    hosts.standIn.Receive(kBo, RJMMessage::Create(command, arguments).Serialize());
  }

  /// The lines of the first such message, its command included; none when there is none.
  Lines BoGot(std::string_view command) const {
    const auto found = std::ranges::find(bosInbox, command, &RJMMessage::Command);
    return found == bosInbox.end() ? Lines{} : found->lines;
  }

  /// Lets the last window settle first, and the host answer afterwards.
  void Click(std::string_view target) {
    Run(1);
    Press(target);
    Run(1);
  }

  std::vector<RJMMessage> bosInbox;
  LocalHosts hosts{*this};
};

TEST_F(HostedFriends, TwoPlayersBecomeFriendsAndMeetInALobby) {
  const std::string ann = Connection::MyAccount->PlayerID;
  Connection::ShowFriendList();
  Click("Search");
  Click("SearchFor");
  Type("Bo");
  PressKey(Key::Enter);
  Click("ADD FRIEND");
  EXPECT_EQ(BoGot("FriendRequestReceived").at(1), ann);
  BoSends("AcceptFriendRequest", {ann, true});
  RunUntilShown("Unfriend");

  BoSends("CreateRoom");
  RunUntil([] { return !QXFriendList::friends.empty() && QXFriendList::friends.Values()[0].GameUID != "0"; });
  BoSends("InviteFriend", {ann});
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
  BoSends("WritePrivateMessage", {Connection::MyAccount->PlayerID, "Rematch?"});
  Click("PhoneMainButtons/Messages");
  openNewest();
  EXPECT_FALSE(BoGot("YourPrivateMessageSeen").empty());

  Click("REPLY");
  Click("Field");
  Type("Any time");
  Click("SEND");
  EXPECT_EQ(PrivateMessage::FromBase64(BoGot("PrivateMessageReceived").at(1))->MessageContent, "Any time");

  openNewest();
  Click("DELETE");
  Click("YES");
  Connection::Inbox.reset();
  Connection::Send("LoadMessages");
  RunUntil([] { return Connection::Inbox.has_value(); });
  ASSERT_EQ(Connection::Inbox->size(), 1u);
  EXPECT_EQ(Connection::Inbox->front()->MessageContent, "Any time");
}

TEST_F(HostedFriends, MutingFromTheChatSilencesAPlayer) {
  const PhoneChat& chat = *VokGame::instance->phoneChatMenu;
  Click("PhoneMainButtons/Chat");
  const std::size_t rowsBefore = chat.CreatedRows.size();
  BoSends("Chat", {"Hello there", false, "0", false});
  RunUntil([&] { return chat.CreatedRows.size() > rowsBefore; });

  Press(chat.CreatedRows.back().node->Get<PhoneChatItem>().NickNameText->GetNode());
  Click("OPTIONS");
  Click(Translator::Get("PROFILE_MUTE"));
  Run(5);
  BoSends("Chat", {"Anyone?", false, "0", false});
  Run(1);
  EXPECT_EQ(std::ranges::count(bosInbox, "Chat", &RJMMessage::Command), 2);
  EXPECT_EQ(chat.CreatedRows.size(), rowsBefore);
}

TEST_F(HostedFriends, OnlyAnAdministratorCanBan) {
  Settings().SetString("AdminPass", LocalHosts::kAdminPass);
  ResourceCache::Create("ManageAllWindow", MainCanvas());
  Click("BO");
  Click("Value");
  Type("2");

  for (const bool administrator : {false, true}) {
    Settings().SetString("AdminPass", administrator ? LocalHosts::kAdminPass : "a-guess");
    Click("BAN");
    Click("YES.");
    EXPECT_EQ(BoGot("GotBanned").empty(), !administrator);
  }
}

}  // namespace
}  // namespace kib
