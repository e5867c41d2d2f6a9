/*
 * Feeds host messages to the connection and checks what becomes of them: some change the shared
 * account, the achievements or the inbox, others raise link events or notices. Deliver runs long
 * enough for a message to be read, so results are checked right after it. Messages given with Push
 * wait for the next Deliver.
 */
#include "model/friend_request_data.hpp"
#include "model/value_packs.hpp"
#include "tests/net/link_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using ServerMessages = LinkTest;

std::string MessageText(int id) {
  const PrivateMessagePtr message = PrivateMessage::CreateNew("a", "Ana", 1, "b", "Bo", 2, "Hello");
  message->Id = id;
  return message->Serialize();
}

TEST_F(ServerMessages, AFailingListenerStopsOnlyTheListenersAfterIt) {
  Lines heard;
  link->OnMessage.Add([&](const Connection::MessageArgs& args) {
    heard.push_back(args.Message.GetAnotherString());
    throw std::runtime_error("broken listener");
  });
  link->OnMessage.Add([&](const Connection::MessageArgs&) { heard.push_back("too late"); });
  // Both messages are waiting at the next poll, so this shows that a throw on the first does not
  // cost the second.
  Push({"PropertyChanged", "Coins", "12"});
  Deliver({"Other"});
  EXPECT_THAT(heard, ElementsAre("PropertyChanged", "Other"));
  EXPECT_EQ(Connection::MyAccount->GetProperty("Coins", 0), 12);
}

TEST_F(ServerMessages, AchLoadReplacesTheProperties) {
  Connection::MyAccount->SetProperty("Old", "1");
  // The number after the underscore is the achievement: Ach_3 = 40 becomes its progress and
  // AchClaim_3 = 1 its claimed reward.
  Deliver({"AchLoad", Extensions::ToBase64(PropertyMap{{"Ach_3", "40"}, {"AchClaim_3", "1"}}),
           Extensions::ToBase64(PropertyMap{{"GlobalAch_3", "250"}})});
  EXPECT_FALSE(Connection::MyAccount->Properties.Contains("Old"));
  EXPECT_EQ(Connection::MyAccount->Achievements.At(3).Progress, 40);
  EXPECT_TRUE(Connection::MyAccount->Achievements.At(3).RewardClaimed);
  EXPECT_EQ(Props::Achievements[3].PlayersUnlocked, 250);
  // An achievement missing from the second map reads -1, which keeps it apart from a count of 0.
  EXPECT_EQ(Props::Achievements[4].PlayersUnlocked, -1);
}

TEST_F(ServerMessages, KeepsALoadedInboxCurrent) {
  int arrivals = 0;
  LinkEvents::PrivateMessageReceived.Add(*this, [&] { ++arrivals; });
  Deliver({"PrivateMessageReceived", MessageText(9)});
  EXPECT_FALSE(Connection::Inbox);

  auto& inbox = Connection::Inbox.emplace();
  Push({"PrivateMessageSent", MessageText(1)});
  Push({"PrivateMessageReceived", MessageText(2)});
  Push({"PrivateMessageReceived", MessageText(2)});
  Deliver({"YourPrivateMessageSeen", "1"});
  // Three receipts raise one event in all, and the repeated id 2 is stored once.
  EXPECT_EQ(arrivals, 1);
  ASSERT_EQ(inbox.size(), 2u);
  EXPECT_EQ(inbox[0]->Id, 2);
  EXPECT_FALSE(inbox[0]->IsSeen());
  EXPECT_TRUE(inbox[1]->IsSeen());
}

TEST_F(ServerMessages, ExplainsRepliesInNotices) {
  // An empty expectation means no notice text. Known reasons such as TooFast and Full turn into
  // their own texts, Full taking its 50 along, while an unknown one like Odd is shown as it came.
  const std::pair<Lines, std::string> cases[] = {
      {{"WritePrivateMessage", "1", ""}, ""},
      {{"WritePrivateMessage", "0", "TooFast"}, "PM_ERRORSENDING(<color=#eb346b>PM_TOOFAST()</color>)"},
      {{"WritePrivateMessage", "0", "Odd"}, "PM_ERRORSENDING(Odd)"},
      {{"SendFriendRequest", "1", "id", "Bo"}, "FRIENDADDED_MESSAGE(Bo)"},
      {{"SendFriendRequest", "0", "Full", "50", "1", "9"}, "FRIENDADDERR_UNKNOWNMESSAGE(FRIENDADDERR_FULL(50))"},
      {{"SendFriendRequest", "0", "Odd"}, "FRIENDADDERR_UNKNOWNMESSAGE(Odd)"},
      {{"ServerMessage", "Hello"}, "<color=#FFE369>SERVERMSG_MESSAGE(Hello)</color>"},
      {{"ServerMessage", "SERVERRESTART;5"}, ""},
  };
  for (const auto& [message, text] : cases) {
    notices.clear();
    Deliver(message);
    EXPECT_EQ(notices.empty() ? "" : notices[0].text, text);
  }
}

TEST_F(ServerMessages, AnnouncesRestarts) {
  Lines shown;
  LinkEvents::RestartAnnounced.Add(
      *this, [&](const std::string& title, const std::string& description) { shown.push_back(title + description); });
  // The third field is base64, RmlY being FiX. It may be empty, as in the second text, but the
  // third text lacks it altogether and announces nothing.
  for (const char* text : {"SERVERRESTART;1;RmlY", "SERVERRESTART;5;", "SERVERRESTART;5"})
    Deliver({"ServerMessage", text});
  EXPECT_THAT(shown, ElementsAre("RESTART_ONEMIN(1)FiX", "RESTART_MOREMIN(5)"));
}

TEST_F(ServerMessages, ReadsAFriendRequest) {
  FriendRequestData request;
  LinkEvents::FriendRequestReceived.Add(*this, [&](const FriendRequestData& received) { request = received; });
  Deliver({"FriendRequestReceived", "id", "Bo", "Spain", "4", "900"});
  // FieldsAre goes by the order of the struct's members, which is not the order of the message.
  EXPECT_THAT(request, FieldsAre("Spain", "Bo", "id", 4, 900));
}

}  // namespace
}  // namespace kib
