/*
 * Checks what players can do to each other through the host: friendship, invitations, private
 * messages, chat, administration and the leaderboard. Each test sends commands as one guest and
 * looks at what arrives in that guest's or another's inbox. Some restart the host or move its
 * clock, to see what is kept and what runs out.
 */
#include "base/text.hpp"
#include "model/account_presence.hpp"
#include "model/chat_record.hpp"
#include "model/private_message.hpp"
#include "model/value_packs.hpp"
#include "tests/standin/host_test.hpp"

namespace kib::standin {
namespace {

// GoogleTest builds a new fixture for each test, so Ada and Bo are registered afresh, in this
// order, before the body runs.
class Social : public HostTest {
 protected:
  Guest& ada = Register("Ada");
  Guest& bo = Register("Bo");
};

TEST_F(Social, FriendshipNeedsARequestAndItsAcceptance) {
  // Without a request before it, an acceptance changes nothing.
  bo.Send("AcceptFriendRequest", ada.id, true);
  EXPECT_TRUE(bo.Ask("GetFriends").empty());
  ada.Send("SendFriendRequest", bo.id);
  // The sender hears nothing yet; the reply under this command comes once Bo has accepted.
  EXPECT_FALSE(ada.Got("SendFriendRequest"));
  EXPECT_THAT(bo.Take("FriendRequestReceived"), Begins(ada.id, "Ada"));
  bo.Send("AcceptFriendRequest", ada.id, true);
  EXPECT_EQ(ada.Take("SendFriendRequest"), (Lines{"1", bo.id, "Bo"}));

  ada.Send("CreateRoom");
  EXPECT_EQ(AccountPresence::FromBase64(bo.Ask("GetFriends").at(0)).value().GameUID, ada.Lobby().UID);
  ada.Send("InviteFriend", bo.id);
  EXPECT_EQ(bo.Take("GotInvited"), (Lines{ada.Lobby().DirectCode, "Ada"}));

  Restart();
  Guest& back = Login(bo.key);
  // Only Bo has logged in since the restart, so the friendship is still there but Ada counts as
  // offline.
  EXPECT_FALSE(AccountPresence::FromBase64(back.Ask("GetFriends").at(0)).value().Online);
  back.Send("Unfriend", ada.id);
  Restart();
  // Bo's Unfriend also took him off Ada's list, and that too outlasts a restart.
  EXPECT_TRUE(Login(ada.key).Ask("GetFriends").empty());
}

TEST_F(Social, WhatOnePlayerSendsOthersKeepsAHumanPace) {
  ada.Send("SendFriendRequest", bo.id);
  bo.Send("AcceptFriendRequest", ada.id, true);
  ada.Send("CreateRoom");
  bo.Send("JoinDirectly", ada.Lobby().DirectCode);
  // The counts below start from here and are never reset, so the later ones include the first
  // burst.
  for (Guest* guest : {&ada, &bo}) guest->inbox.clear();

  const auto count = [](const Guest& guest, std::string_view command) {
    return std::ranges::count(guest.inbox, command, &RJMMessage::Command);
  };
  // The clock stands still during these 20 rounds, so only the first burst gets through: 5
  // invitations and 3 chat lines.
  for (int round = 0; round < 20; ++round) {
    ada.Send("InviteFriend", bo.id);
    ada.Send("GameChat", "Hello");
  }
  EXPECT_EQ(count(bo, "GotInvited"), 5);
  EXPECT_EQ(count(bo, "GameChat"), 3);
  EXPECT_EQ(count(ada, "InviteFriend"), 20);
  // GameChat was sent last, yet the newest message is the refused invitation: a chat line that is
  // held back brings its sender no message.
  EXPECT_THAT(ada.inbox.back().lines, Begins("InviteFriend", "0", "Error"));

  // A person's pace is kept up with.
  for (int second = 0; second < 10; ++second) {
    // With two seconds between rounds all ten get through: 5 + 10 invitations and 3 + 10 chat
    // lines.
    Pass(2);
    ada.Send("InviteFriend", bo.id);
    ada.Send("GameChat", "Hello");
  }
  EXPECT_EQ(count(bo, "GotInvited"), 15);
  EXPECT_EQ(count(bo, "GameChat"), 13);
}

TEST_F(Social, APrivateMessageIsSeenByItsReceiverAndDeletedForEachAlone) {
  ada.Send("WritePrivateMessage", bo.id, "It's me");
  const auto message = PrivateMessage::FromBase64(bo.Take("PrivateMessageReceived").at(0));
  EXPECT_EQ(message->MessageContent, "It's me");
  EXPECT_FALSE(message->IsSeen());
  // Refused, so the first message stays the only one in both mailboxes.
  EXPECT_THAT(ada.Ask("WritePrivateMessage", bo.id, "Again"), Begins("0", "TooFast"));

  // The sender can't mark her own message as seen; only the receiver's command counts.
  ada.Send("SeenPrivateMessage", message->Id);
  EXPECT_FALSE(ada.Got("YourPrivateMessageSeen"));
  bo.Send("SeenPrivateMessage", message->Id);
  EXPECT_TRUE(ada.Got("YourPrivateMessageSeen"));

  bo.Send("DeletePrivateMessage", message->Id);
  bo.Send("LoadMessages");
  EXPECT_EQ(bo.Take("MyMessages"), (Lines{"-1", "0"}));
  // Ada still has the message that Bo deleted, and it kept its seen mark.
  ada.Send("LoadMessages");
  Lines inbox;
  Extensions::FromBase64(inbox, ada.Take("MyMessages").at(0));
  EXPECT_TRUE(PrivateMessage::FromBase64(inbox.at(0))->IsSeen());
}

TEST_F(Social, ChatReachesItsAudienceAndNeverRelaysALogin) {
  // The command is recognised despite the leading space and the capitals.
  ada.Send("Chat", std::string(" /LOGIN ") + kAdminPass, false, "0");
  EXPECT_EQ(ada.Take("CheckAdminRights"), Lines{"1"});
  ada.Send("CreateRoom");
  ada.Send("Chat", "Just us", false, "0", true);
  // Covers both lines above: the login, and the chat meant for a room that Bo isn't in.
  EXPECT_FALSE(bo.Got("Chat"));

  // With a wrong pass the line is still sent, only not pinned.
  const ChatRecord line = ChatRecord::FromBase64(bo.Ask("Chat", "Hello", true, "wrong pass").at(0));
  EXPECT_EQ(line.Message, "Hello");
  EXPECT_FALSE(line.Pinned);
  bo.Send("Chat", "Hello?", false, "0");
  EXPECT_EQ(bo.Take("ChatSpam"), Lines{"Time"});
  // The history holds this one line, so the login, the room's chat and the line refused as spam
  // were all left out.
  EXPECT_EQ(ada.Ask("GetChatAndStats").at(0), line.Serialize() + '\n');
  ada.Send("DeleteChatMessage", Extensions::ToBase64(line.ID), kAdminPass);
  EXPECT_EQ(bo.Take("MessageDeleted"), Lines{line.ID});
}

TEST_F(Social, AdministratorsNeedThePassAndSeeNoKeys) {
  ada.Send("ManageSearchOnline", "0");
  ada.Send("Ban", "0", bo.id, true, 1);
  EXPECT_FALSE(ada.Got("ManageSearch") || bo.closed);

  // The token shown to an administrator doesn't log anyone in, but it does name the player for a
  // ban.
  const VokAccount shown(ada.Ask("ManageSearch", "bo", kAdminPass).at(1));
  EXPECT_EQ(Knock(shown.Token).Take("Login"), Lines{"0"});
  ada.Send("Ban", kAdminPass, shown.Token, true, 1);
  EXPECT_TRUE(bo.Got("GotBanned") && bo.closed);
  EXPECT_FALSE(Knock(bo.key).Got("Login"));
  // The ban was given with a length of 1 and is over two hours later.
  clock.Advance(Duration::FromHours(2));
  EXPECT_TRUE(Knock(bo.key).Got("Login"));

  ada.Send("IPBan", shown.IP, 1, kAdminPass);
  EXPECT_TRUE(Knock(bo.key).Got("IPBanned"));
  EXPECT_EQ(Knock(ada.key, kAdminPass).Take("Login").at(3), "1");
}

TEST_F(Social, LeaderboardHoldsThePlayerWhereItSaysAndEndsEmpty) {
  const Lines rows = SplitNonEmpty(ada.Ask("GetLeaderboardChunk", 0, "0").at(0), '\n');
  // The first personal value is used as an index into the rows of the first chunk, and that row
  // must carry Ada's own ID.
  const Lines own = Split(rows.at(ParseInt(ada.Ask("LeaderboardPersonalStats").at(0))), ',');
  ASSERT_EQ(own.size(), 9u);
  EXPECT_EQ(Extensions::FromBase64(own[6]), ada.id);
  // Past the last player the reply still comes, with one empty line.
  EXPECT_EQ(ada.Ask("GetLeaderboardChunk", 500, "0"), Lines{""});
}

}  // namespace
}  // namespace kib::standin
