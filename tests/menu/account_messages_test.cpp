/*
 * Feeds the menu replies about login, registration, coins and bans as if the server had sent them,
 * then checks the account, the stored settings, the labels and the message boxes. Several tests
 * send short or unreadable fields, which must leave earlier values alone. Steps within a test
 * build on each other, as the coin totals do.
 */
#include "catalogue/props.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/start/reconnect_bar.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "net/web_socket_mini_client.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using testing::HasSubstr;
using AccountMessages = MenuController;

std::string StoredKey() { return Settings().GetString(SettingKey::kPlayerKey); }

TEST_F(AccountMessages, TheLoginReplyIsAppliedInFull) {
  // Starts away from 1, so that the 1 expected below can only come from the login.
  VokGame::LoadCount = 3;
  Receive("Login", {1, Connection::MyAccount->Serialize(false), "", 1, "room-1", true, "Double XP,#ffc93c,90", 1,
                    "20251231235959", "5;" + Extensions::ToBase64("New cards")});

  EXPECT_TRUE(Connection::IsAdmin && Game().adminButton->IsActive() && Connection::AdsEnabled);
  // Comes from the room named in the reply. The replies with "0" in that place or with no such
  // field, further down, bring no bar.
  EXPECT_TRUE(Stage::Find<ReconnectBar>());
  // The last part of the event's text is its time in seconds; the tolerance allows for time that
  // has already run off.
  EXPECT_NEAR(Menu().MatchmakingEventTimeLeft, 90, 1);
  EXPECT_EQ(Props::MaxMMPlayers, 2);
  // The text is read as year, month, day, hour, minute and second, without separators.
  EXPECT_EQ(VokGame::ServerTime, Moment::FromDate(2025, 12, 31, 23, 59, 59));
  EXPECT_EQ(VokGame::LoadCount, 1);
  EXPECT_EQ(Sent("GetChatAndStats").size(), 1u);
}

// Only the host's labels are exchanged for the translated ones; the figures and tags around them
// stay.
TEST_F(AccountMessages, TheServersStatisticsAreShownInThePlayersLanguageOnceAskedFor) {
  Translator::Texts["STATS_HOURS_SPENT"] = "HORAS DE JUEGO";
  Translator::Texts["STATS_GAMES"] = "SALAS CREADAS";
  const std::string statistics = "<b>5</b> HOURS SPENT\n<b>7</b> GAMES CREATED";
  const std::string translated = "<b>5</b> HORAS DE JUEGO\n<b>7</b> SALAS CREADAS";
  const struct {
    RJMMessage reply;
    std::string shown;
  } cases[] = {
      // The login's own copy stands as the host wrote it, until the statistics asked for after it arrive.
      {RJMMessage::Create("Login", {1, Connection::MyAccount->Serialize(false), statistics, 0, "0", false, "0", 4,
                                    "20251231235959", "0"}),
       statistics},
      {RJMMessage::Create("GetChatAndStats", {"", "", statistics, 0}), translated},
      {RJMMessage::Create("GetGlobalStats", {statistics}), translated},
  };
  for (const auto& [reply, shown] : cases) {
    // Emptied each time because the last two cases expect the same text, and the earlier one would
    // otherwise pass for the later.
    Menu().StatsText->SetText("");
    Receive(reply);
    RunFrames(2);
    EXPECT_EQ(Menu().StatsText->Text(), shown) << reply.Command();
  }
}

TEST_F(AccountMessages, BrokenOrShortRepliesStillLogInAndKeepTheKey) {
  const std::string key = StoredKey();
  const Moment serverTime = VokGame::ServerTime;
  VokAccount keyless = *Connection::MyAccount;
  // The account in the replies carries no token, so the stored key must survive a login without
  // one.
  keyless.Token.clear();
  const std::string account = keyless.Serialize(false);

  // The first reply ends after the account. The second has all its fields, but the event's seconds
  // and the server's time are unreadable.
  for (const RJMMessage& reply : {RJMMessage::Create("Login", {1, account}),
                                  RJMMessage::Create("Login", {1, account, "", 0, "0", 0, "A,b,soon", 4, "noon"})}) {
    // Reset for each reply, so that each must log in by itself.
    Connection::instance->LoggedIn = false;
    Receive(reply);
    EXPECT_TRUE(Connection::instance->LoggedIn);
    EXPECT_FALSE(Stage::Find<ReconnectBar>());
  }
  // Only the name arrives here, and the missing key must not overwrite the stored one.
  Receive("Register", {"Ann"});
  EXPECT_EQ(StoredKey(), key);
  EXPECT_EQ(VokGame::ServerTime, serverTime);
}

TEST_F(AccountMessages, AnUnknownAccountIsToldAndDropsThePendingEdit) {
  Connection::instance->LoggedIn = false;
  Connection::instance->NeedChange = true;
  // Stands for an edit under way, which the refused login must clear together with NeedChange.
  Connection::registerDatas.emplace();
  Receive("Login", {0});
  EXPECT_EQ(TakeBox(), Text("LOGIN_ERR_DOESNT_EXIST"));
  EXPECT_FALSE(Connection::instance->LoggedIn || Connection::instance->NeedChange || Connection::registerDatas);
}

TEST_F(AccountMessages, RegisteringStoresTheProfile) {
  // The final true brings the box about the name, yet the profile is stored all the same.
  Receive("Register", {"Player7", 3, "a new key", true});
  EXPECT_EQ(TakeBox(), Text("REGISTERED_W_BAD_NAME"));
  EXPECT_EQ(Settings().GetString("MyName"), "Player7");
  EXPECT_EQ(Settings().GetInt("MyAvatar"), 3);
  EXPECT_EQ(StoredKey(), "a new key");
}

TEST_F(AccountMessages, CoinsFollowUpdatesBonusesAndPurchases) {
  // Gives the label and the account's value side by side, as the two can differ for a while.
  const auto coins = [] {
    return Game().mainBar->CoinsText->Text() + "/" + *Connection::MyAccount->FindProperty("Coins");
  };
  Receive("CoinsUpdate", {100});
  // Names of commands are matched by case, so this one changes nothing and the coins stay at 100.
  Receive("coinsupdate", {7});
  Receive("RefBonus", {"Bob", 0});
  EXPECT_FALSE(MessageBox::Exists());
  Receive("RefBonus", {"Bob", 25});
  // The bonus is added only when its box is answered: 100 before the press, 125 after it.
  EXPECT_EQ(coins(), "100/100");
  Press(Text("BTN_WHATEVER"));
  EXPECT_EQ(coins(), "125/125");

  // The reply finds the button by the achievement's number in its name and removes it.
  const Ref claimButton = MainCanvas().AddChild("AchClaimBtn_4");
  Receive("AchClaim", {4, 10, 135});
  EXPECT_FALSE(claimButton);
  // The account takes the new total of 135 at once, while the label still shows 125.
  EXPECT_EQ(coins(), "125/135");

  // The last field is the balance after the purchase, not the price.
  Receive("BuyItemRequest", {true, "", "Mood", 0, 35});
  EXPECT_EQ(coins(), "35/35");
  RunUntilScene(SceneIndex::kReset);
}

TEST_F(AccountMessages, BansAreToldWithOrWithoutAReadableTime) {
  const std::int64_t end = Moment::FromDate(2031, 2, 3, 16, 5).Ticks();
  // 76 hours, 5 minutes and 6 seconds, which must read as 3 days, 04:05:06.
  Receive("IPBanned", {Duration::FromSeconds(((3 * 24 + 4) * 60 + 5) * 60 + 6).Ticks});
  EXPECT_THAT(TakeBox(), HasSubstr("03D04:05:06"));
  Receive("IPBanned", {"long"});
  EXPECT_THAT(TakeBox(), HasSubstr(Text("WW_BANNED_UNDATED")));
  Receive("GotBanned", {"ChatBanned", "long"});
  EXPECT_THAT(TakeBox(), HasSubstr(Text("WW_GOT_BANNED_UNDATED", "ChatBanned")));
  // A ban from the chat leaves the connection open; the full ban below closes it.
  EXPECT_EQ(WebSocketMiniClient::State, SocketState::Open);

  Receive("GotBanned", {"Banned", end});
  EXPECT_NE(WebSocketMiniClient::State, SocketState::Open);
  EXPECT_THAT(TakeBox(), HasSubstr("02/03/2031 4:05 PM"));
  // Stored as ticks, the form in which it came, and not as the date shown.
  EXPECT_EQ(Settings().GetString("Banned"), std::to_string(end));
}

}  // namespace
}  // namespace kib
