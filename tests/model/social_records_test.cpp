/*
 * Checks the records that players see of each other: presence, chat lines and private messages.
 * They differ in how they take damaged text: presence and private messages can come back without a
 * value, while a chat line keeps what could be read and fills in the rest. The fixture holds the
 * clock still, so defaults taken from the current time can be compared exactly.
 */
#include <gmock/gmock.h>

#include "model/account_presence.hpp"
#include "model/chat_record.hpp"
#include "model/private_message.hpp"
#include "tests/model/wire_text.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class SocialRecords : public testing::Test {
  // The clock stands at 1 May 2026 for as long as the fixture lives.
  WallClockOverride clock_{Moment::FromDate(2026, 5, 1)};
};

TEST_F(SocialRecords, PresenceReadsAndWritesItsText) {
  const std::string text = "{{A,n},4,1,Lobby,room,0,InLobby,700,p1,{url}}";
  AccountPresence p = AccountPresence::FromBase64(Wire(text)).value();
  EXPECT_THAT((std::array{p.Name, p.Screen, p.GameUID, p.GameState, p.Id, p.CustomAvatar}),
              ElementsAre("A,n", "Lobby", "room", "InLobby", "p1", "url"));
  EXPECT_TRUE(p.Avatar == 4 && p.Online && !p.GamePassworded && p.ConTime.Ticks() == 700);
  EXPECT_EQ(p.Serialize(), Wire(text));

  // An unreadable time becomes the default Moment, and -1 gives one in 2025, the year before the
  // fixed clock. A missing field, in contrast, makes the whole record fail.
  EXPECT_EQ(AccountPresence::FromBase64(Wire(Replace(text, "700", "abc"))).value().ConTime, Moment());
  EXPECT_EQ(AccountPresence::FromBase64(Wire(Replace(text, "700", "-1"))).value().ConTime.Year(), 2025);
  EXPECT_FALSE(AccountPresence::FromBase64(Wire(Replace(text, ",{url}", ""))));

  // Changes are measured against this saved state. The name is not part of it, but Online is.
  p.SaveStateAsShown();
  p.Name = "Renamed";
  EXPECT_FALSE(p.IsStateChanged());
  p.Online = false;
  EXPECT_TRUE(p.IsStateChanged());
}

TEST_F(SocialRecords, ChatLineIsReadAsFarAsItGoes) {
  const std::string text = Wire("{Ann},1,{hi, all},3,1,{m5},{p6},1,0,{url},{room},11,12,13,");
  const ChatRecord c = ChatRecord::FromBase64(text);
  EXPECT_THAT((std::array{c.NickName, c.Message, c.ID, c.PlayerID, c.VIP, c.GM, c.CustomAvatar, c.LobbyUID}),
              ElementsAre("Ann", "hi, all", "m5", "p6", "1", "0", "url", "room"));
  EXPECT_THAT((std::array{c.Avatar, c.Style, c.Badge, c.PlayerDBID}), ElementsAre(1, 3, 12, 13));
  EXPECT_TRUE(c.Pinned && c.CreatedTime.Ticks() == 11);
  EXPECT_EQ(c.Serialize(), text);

  // Without the last field and its commas the text ends in 12, which is still read as the badge.
  EXPECT_EQ(ChatRecord::FromBase64(Replace(text, ",13,", "")).Badge, 12);
  const ChatRecord cut = ChatRecord::FromBase64(Wire("{Bob},x"));
  // The x gives an avatar of 0, and the missing time becomes the current one, which is equal here
  // only because the clock stands still.
  EXPECT_TRUE(cut.NickName == "Bob" && cut.Avatar == 0 && cut.CreatedTime == Moment::Now());
}

TEST_F(SocialRecords, PrivateMessageReadsAnyLineEnds) {
  const std::string text = "{7\n{p1}\n{Ann}\n3\n{p2}\n{Bob}\n6\n{hello}\n900\n800\n}";
  // The line ends are swapped before encoding. All three kinds read alike, and writing goes back
  // to a plain line feed.
  for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
    const auto m = PrivateMessage::FromBase64(Wire(Replace(text, "\n", lineEnd)));
    ASSERT_TRUE(m);
    EXPECT_THAT((std::array{m->SenderID, m->SenderName, m->ReceiverID, m->ReceiverName, m->MessageContent}),
                ElementsAre("p1", "Ann", "p2", "Bob", "hello"));
    EXPECT_TRUE(m->Id == 7 && m->SenderAvatar == 3 && m->ReceiverAvatar == 6 && !m->IsSeen());
    EXPECT_EQ(m->Serialize(), Wire(text));
  }
  // Empty text still gives a message, one that counts as seen, while a negative time gives none. A
  // newly created message starts out unseen.
  EXPECT_TRUE(PrivateMessage::FromBase64("")->IsSeen());
  EXPECT_FALSE(PrivateMessage::FromBase64(Wire(Replace(text, "800", "-800"))));
  EXPECT_FALSE(PrivateMessage::CreateNew("p1", "Ann", 3, "p2", "Bob", 6, "hello")->IsSeen());
}

}  // namespace
}  // namespace kib
