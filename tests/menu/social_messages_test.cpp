/*
 * Feeds chat, statistics, friend and leaderboard messages to the menu and checks that good entries
 * arrive while damaged ones are skipped. Most tests hand the client a finished message and read
 * the labels, counters or lists it fills. The last one plays the whole way from registration to a
 * lobby's chat against local hosts.
 */
#include "catalogue/props.hpp"
#include "menu/boards/top_menu.hpp"
#include "model/account_presence.hpp"
#include "model/chat_record.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/qx_friend_list.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using MenuSocialMessages = MenuController;
using MenuChatAndStandIn = ClientTest;

// Builds a serialized chat line whose sender id and nickname are the same, so a caller picks the
// kind of line by name alone.
std::string ChatLineOf(const std::string& nickname) {
  ChatRecord record;
  record.PlayerID = record.NickName = nickname;
  record.Message = "Something from " + nickname;
  record.Style = 99;
  return record.Serialize();
}

TEST_F(MenuSocialMessages, OnlyTheFirstReplyBringsTheHistoryAndTheBonusEvenWithABadRow) {
  Props::CleanNamesOn = true;
  // The last line has no fields to split and must not keep the lines before it from loading.
  const std::string history = ChatLineOf("Bob") + "\n" + ChatLineOf("GameWinEvent") + "\nno comma\n";
  Receive("GetChatAndStats", {history, "1,bad,row\n", "PLAYERS PLAYED: 5", 123});
  EXPECT_EQ(Menu().StatsText->Text(), Text("STATS_PLAYERS") + ": 5");

  // Repeats the history with another amount. The statistics follow this reply, but the coins stay
  // at 123 instead of 999 and the old lines are not counted as unread again.
  Receive("GetChatAndStats", {history, "", "PLAYERS PLAYED: 6", 999});
  Receive("Chat", {ChatLineOf("GameWinEvent"), false});
  EXPECT_EQ(Menu().StatsText->Text(), Text("STATS_PLAYERS") + ": 6");
  EXPECT_EQ(Game().phoneChatMenu->GetUnreadMessagesInTotal(), 1);
  EXPECT_EQ(Connection::MyAccount->GetProperty("Coins", 0), 123);
}

TEST_F(MenuSocialMessages, AStatisticsLabelAfterTheWholeNumberOneIsSingular) {
  // The singular needs the whole number to be one: 1 and 01 qualify, while 11, 101, 2,001, 2.1,
  // 0.1 and 1.0 do not. Looking only at the digit before the label would get several of these
  // wrong.
  const struct {
    const char* statistics;
    std::string shown;
  } cases[] = {
      {"<b>1</b> PLAYERS PLAYED", "<b>1</b> " + Text("STATS_PLAYERS_ONE")},
      {"<b>11</b> ROUNDS PLAYED", "<b>11</b> " + Text("STATS_ROUNDS")},
      {"<b>2,001</b> GAMES CREATED", "<b>2,001</b> " + Text("STATS_GAMES")},
      {"1 HOURS SPENT\n0 POINTS EARNED", "1 " + Text("STATS_HOURS_SPENT_ONE") + "\n0 " + Text("STATS_POINTS")},
      {"<b>2.1</b> HOURS SPENT", "<b>2.1</b> " + Text("STATS_HOURS_SPENT")},
      {"0.1 HOURS SPENT", "0.1 " + Text("STATS_HOURS_SPENT")},
      {"<b>1.0</b> HOURS SPENT", "<b>1.0</b> " + Text("STATS_HOURS_SPENT")},
      {"<b>01</b> GAMES FINISHED", "<b>01</b> " + Text("STATS_MATCHES_ONE")},
      {"<b>101</b> POINTS EARNED", "<b>101</b> " + Text("STATS_POINTS")},
      {"<b>1,000</b> POINTS EARNED", "<b>1,000</b> " + Text("STATS_POINTS")},
      {"<b>1</b> GAMES CREATED\n<b>1</b> ROUNDS PLAYED",
       "<b>1</b> " + Text("STATS_GAMES_ONE") + "\n<b>1</b> " + Text("STATS_ROUNDS_ONE")},
  };
  for (const auto& [statistics, shown] : cases) {
    // The other fields stay empty, so only the statistics change from row to row.
    Receive("GetChatAndStats", {"", "", statistics, 0});
    EXPECT_EQ(Menu().StatsText->Text(), shown) << statistics;
  }
}

TEST_F(MenuSocialMessages, FriendsAreCountedAndADamagedEntryIsSkipped) {
  const auto entry = [](const char* id, bool online) {
    AccountPresence presence;
    presence.Id = presence.Name = id;
    presence.Online = online;
    return presence.Serialize();
  };
  // The damaged entry is skipped and reading goes on to cy, but it stops at the word end, so di is
  // never added. Of the two friends kept, only bob is online, which gives a count of 1.
  Receive("GetFriends",
          {entry("bob", true), Extensions::ToBase64("cut,short,1"), entry("cy", false), "end", entry("di", true)});
  EXPECT_EQ(Menu().FriendsCounterPhone->Text(), "1");
  EXPECT_THAT(QXFriendList::friends.Keys(), testing::ElementsAre("bob", "cy"));
}

TEST_F(MenuSocialMessages, APlatformsRowsReachTheSidePanel) {
  TopMenu& panel = *Game().topMenu;
  panel.SetActive(true);
  panel.ToggleLoading(true);
  const std::string fields = "0," + Extensions::ToBase64("Bob") + ",12,0,1,3," + Extensions::ToBase64("bob") + ",x,";
  // The two rows differ only in their last field, and just one of them yields a row; the loading
  // sign must go away all the same.
  Receive("TopPlatformChanged", {fields + "plain\n" + fields + "99\n"});
  Run(1);
  EXPECT_EQ(panel.rows.size(), 1u);
  EXPECT_TRUE(Shows("BOB") && Shows("12 WON"));
  EXPECT_FALSE(panel.loadingAnim->IsActive());
}

TEST_F(MenuChatAndStandIn, TheInboxLoadsAndANewLobbyIsAnnouncedInItsChat) {
  LocalHosts hosts(*this);
  StartClient(*this);
  RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
  // Stands in for input in the profile editor and has to be set before ProfileCreated is called.
  Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
  Connection::instance->NeedRegister = true;
  VokGame::instance->ProfileCreated();
  // Statistics and inbox are separate conditions, and both must hold before the lobby is created.
  RunUntil([] { return VokGame::instance->StatsLoaded && Connection::Inbox; });

  VokGame::instance->Menu_CreateGame();
  // The lobby chat needs a room, so the test waits to be in one before it opens the chat and
  // switches to lobby mode.
  RunUntil([] { return Connection::instance->InRoom; });
  VokGame::instance->FullScreenChatClicked();
  VokGame::instance->phoneChatMenu->ToggleLobbyModeClicked();
  RunUntilShown(Translator::Get("LOBBY_PROP_CREATED"));
}

}  // namespace
}  // namespace kib
