/*
 * Covers the way from connection to menu and what hangs on the account: the key, purchases, daily
 * bonus, notices from the console and the log. A guest first answers the handshake, then registers
 * or logs in, and asks for chat and stats last; several tests stop at one of these steps to see
 * what the host holds back. Errors recorded by the host fail a test through the fixture, even
 * where the test itself expects nothing.
 */
#include <fstream>

#include "base/log.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/value_packs.hpp"
#include "standin/host/request.hpp"
#include "tests/standin/host_test.hpp"

namespace kib::standin {
namespace {

using Logins = HostTest;

TEST_F(Logins, NothingWorksWithoutHandshakeAndLogin) {
  Guest& stranger = Connect();
  stranger.Send("AuthorizeProcessAnswer", "guess");
  EXPECT_THAT(stranger.Take("AuthorizeProcess"), Begins("0"));
  // After a failed handshake the host does not even answer a registration.
  stranger.Send("Register", "Mallory", 1);
  EXPECT_FALSE(stranger.Got("Login"));

  // This guest passed the handshake and only the key is wrong, so the commands that need an
  // account stay unanswered.
  Guest& unknown = Knock("no such key");
  EXPECT_EQ(unknown.Take("Login"), Lines{"0"});
  unknown.Send("CreateRoom");
  EXPECT_TRUE(unknown.inbox.empty());
}

TEST_F(Logins, RegistrationIsFollowedByAFullLoginAndReplacesABadName) {
  Guest& guest = Authorized();
  // Ask removes only older "Register" answers, so the "Login" message that follows by itself is
  // still in the inbox.
  const Lines registered = guest.Ask("Register", "<b>Ada", 55);
  const Lines login = guest.Take("Login");

  ASSERT_EQ(login.size(), 10u);
  // The long number is the test clock, 2030-05-06 12:00:00, which has not moved.
  EXPECT_EQ(Lines(login.begin() + 3, login.end()), (Lines{"0", "0", "0", "0", "4", "20300506120000", "0"}));
  const VokAccount account(login[1]);
  // The guest learns here which name it was given, and the token it must log in with.
  EXPECT_EQ(registered, (Lines{account.NickName, "0", account.Token, "1"}));
  EXPECT_THAT(account.NickName, testing::StartsWith("Player"));
}

TEST_F(Logins, KeyAndPurchasesOutliveARestartAndTheKeyIsNotStored) {
  Guest& ada = Register("Ada");
  const int coins = Coins(ada);
  ada.Send("UseStoreItem", "Chat", 3);
  EXPECT_EQ(ada.Take("BuyItemRequest"), (Lines{"1", "Bought", "Chat", "3", std::to_string(coins - 5)}));

  Restart();
  Guest& again = Login(ada.key);
  EXPECT_EQ(again.account.NickName, "Ada");
  // Buying the item selected it as well.
  EXPECT_EQ(again.account.GetProperty("StoreSelected_Chat", 0), 3);
  EXPECT_EQ(again.Ask("LoadShopItems"), Lines{"Chat,3\n"});
  // An owned item is only selected: the answer differs from a purchase and the balance stays.
  EXPECT_EQ(again.Ask("UseStoreItem", "Chat", 3), (Lines{"1", "Chat", "3"}));
  EXPECT_EQ(Coins(again), coins - 5);

  // The host has to close its database before the file is read, or late writes could be missed.
  standIn.reset();
  std::ifstream file(folder / "accounts.sqlite");
  const std::string stored(std::istreambuf_iterator<char>(file), {});
  EXPECT_FALSE(Contains(stored, ada.key) || Contains(stored, Extensions::ToBase64(ada.key)));
}

TEST_F(Logins, ShopAndAchievementsGiveNothingUnearned) {
  Guest& ada = Register("Ada");
  // One coin is too little for item 3, which costs 5.
  SetProperty(ada, "Coins", 1);
  EXPECT_THAT(ada.Ask("UseStoreItem", "Chat", 5), Begins("0", "NotExist"));
  EXPECT_THAT(ada.Ask("UseStoreItem", "Chat", 18), Begins("0", "NotOwned"));
  ada.Send("UseStoreItem", "Chat", 3);
  EXPECT_THAT(ada.Take("BuyItemRequest"), Begins("0"));
  // Achievement 9 is not unlocked yet, so claiming it changes nothing.
  ada.Send("AchClaim", 9);
  EXPECT_EQ(Coins(ada), 1);

  ada.Send("UseStoreItem", "Chat", 1);
  EXPECT_EQ(ada.Take("AchievementUnlocked"), Lines{"9"});
  EXPECT_EQ(ada.Ask("AchClaim", 9), (Lines{"9", "5", "5"}));
  // A second claim must not pay again.
  ada.Send("AchClaim", 9);
  EXPECT_EQ(Coins(ada), 5);
}

TEST_F(Logins, AccountNewsWaitUntilTheClientHoldsItsAccount) {
  // Knock stops after "Login", so this guest has not asked for chat and stats yet. The news is
  // kept until it does, not lost.
  Guest& ada = Knock(Register("Ada").key);
  ada.Send("CountryUpdate", "Iceland", "IS");
  EXPECT_FALSE(ada.Got("PropertyChanged"));
  ada.Send("GetChatAndStats");
  EXPECT_EQ(ada.Take("PropertyChanged"), (Lines{"Country", "Iceland"}));
}

TEST_F(Logins, DailyBonusComesOnceADayAndANewLoginClosesTheOld) {
  Guest& first = Register("Ada");
  EXPECT_EQ(first.Take("GetChatAndStats").at(3), "103");
  // Same day, so no bonus. The fourth argument is the bonus: 103 at first, 0 on repeat, and 106
  // when the player returns the next day.
  EXPECT_EQ(Login(first.key).Take("GetChatAndStats").at(3), "0");
  EXPECT_TRUE(first.closed);
  clock.Advance(Duration::FromDays(1));
  EXPECT_EQ(Login(first.key).Take("GetChatAndStats").at(3), "106");
}

TEST_F(Logins, ConsoleSendsNoticesAndAnEventReachesLaterLogins) {
  Guest& ada = Register("Ada L");
  // The quotes keep the space in the name, and its case does not matter.
  standIn->RunConsoleLine(R"(send "ada l" ServerMessage "Back in five")");
  EXPECT_EQ(ada.Take("ServerMessage"), Lines{"Back in five"});
  standIn->RunConsoleLine("send * EventStarted Spring,#00ff00,60");
  Pass(10);
  // The event was started with 60 seconds, of which 10 have passed, so a later login hears of 50.
  EXPECT_EQ(Knock(ada.key).Take("Login").at(6), "Spring,#00ff00,50");
}

TEST_F(Logins, AClientsReportTakesOneLineOfTheLogAndNoMore) {
  struct Listener : kib::Tracked {
  } listener;
  Lines reports;
  Log::LineWritten().Add(listener, [&](Log::Level, std::string_view line) {
    if (Contains(line, "reports")) reports.emplace_back(line);
  });
  // Imitates a log line with breaks around it, once near the start and once near the end of a
  // report of a million characters.
  const std::string forged = "\n2030-05-06 12:00:00.000 error: The database is lost\r\n";
  Register("Ada").Send("ExceptionReport", "First()" + forged + std::string(1'000'000, 'x') + forged + "Last()");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], testing::Not(testing::AnyOf(testing::HasSubstr("\n"), testing::HasSubstr("\r"))));
  // The breaks appear as visible escapes and the end of the report survives the shortening. The x
  // in the raw string's delimiter is needed because the text itself contains a bracket followed by
  // a quote.
  EXPECT_THAT(reports[0],
              testing::EndsWith(R"x(xxx\n2030-05-06 12:00:00.000 error: The database is lost\r\nLast()")x"));
  EXPECT_LT(reports[0].size(), 10'000u);
}

TEST_F(Logins, NoSequenceOfCommandsCausesAnError) {
  std::vector<std::string> commands;
  for (const Commands table : {AdministratorCommands(), ChatCommands(), FriendCommands(), JoiningCommands(),
                               LeaderboardCommands(), LobbyCommands(), MenuCommands(), PresetCommands(),
                               PrivateMessageCommands(), ProfileCommands(), ShopCommands(), TournamentCommands()}) {
    for (const Command& command : table) commands.emplace_back(command.name);
  }
  std::vector<Guest*> crowd{&Register("Ada"), &Register("Bo"), &Register("Cy")};
  // Empty, negative and largest values, ids, screen names and a byte that is not valid UTF-8, so
  // that wrong kinds of argument are tried too.
  Lines words{"",    "0",    "1",           "-1",    "2147483647", "1001", "1002",
              "101", "Game", "GamePlaying", "Lobby", "Tournament", "\xff'"};
  // The fixed seed repeats the same sequence on every run, so a failure can be reproduced.
  Random random(7);
  for (int step = 0; step < 6000; ++step) {
    // A reference to the place in the crowd, so that the login below can put a new guest there.
    Guest*& guest = random.Pick(crowd);
    guest->inbox.clear();
    guest->Send(random.Pick(commands), random.Pick(words), random.Pick(words), random.Pick(words));
    // Random commands alone would seldom get a game going, so every room joined is filled and
    // started, sometimes as a tournament.
    if (guest->Got("JoinRoom") && guest->Take("JoinRoom").at(0) == "1") {
      const LobbyGameStamp lobby = guest->Lobby();
      random.Pick(crowd)->Send("JoinDirectly", lobby.DirectCode);
      guest->Send("PropertyChange", "Tournament", random.Int(0, 2));
      for (int bots = random.Int(0, 4); bots > 0; --bots) guest->Send("LobbyAddBot");
      guest->Send("StartGame");
      random.Pick(crowd)->Send("JoinQueue", Extensions::ToBase64(lobby.UID));
    }
    // Comes to 600 seconds over the whole run, so timers and matches progress between the
    // commands.
    if (step % 10 == 0) Pass(1);
    if (step % 97 == 0) guest = &Login(guest->key);
  }
  // Even a message that cannot be decoded must leave the host running, as the answer to "Hi"
  // shows.
  standIn->Receive(crowd[0]->connection, "not base64");
  EXPECT_TRUE(crowd[0]->Ask("Hi").empty());
}

}  // namespace
}  // namespace kib::standin
