/*
 * Drives the menu's boards (achievements, leaderboard, compact list, poll, ticker and activity
 * feed) by pressing buttons, then checks the texts shown, the requests sent and the state of the
 * lists. Tests on Boards play the server by hand: socket replies go in through Receive or
 * SendChunk, and the poll page is set with fakeWeb.Serve before the press that loads it. Tests on
 * BoardsAndStandIn leave the answers to LocalHosts and wait for the result. Game time moves on
 * through Run, RunFrames and RunUntil, so the length and place of each wait belong to what is
 * tested.
 */
#include <fmt/format.h>

#include "base/base64.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "menu/boards/achievement_row.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/boards/activity_feed.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/improved_tops.hpp"
#include "menu/boards/little_top_object.hpp"
#include "menu/boards/phone_activity.hpp"
#include "menu/boards/poll_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

MainMenu& Menu() { return *VokGame::instance->mainMenu; }

class Boards : public ClientTest {
 protected:
  Boards() { StartAtMenu(*this); }

  // Waits for the next chunk request and then answers it. The count of earlier answers tells new
  // requests from old ones: after one answer, the next call waits until two requests have been
  // sent.
  void SendChunk(const std::string& chunk) {
    const std::size_t answered = std::exchange(chunks_, chunks_ + 1);
    RunUntil([&] { return Sent("GetLeaderboardChunk").size() > answered; });
    Receive("GetLeaderboardChunk", {chunk});
  }

  // Makes the poll button pressable, which it is not before a poll is known. The reply holds just
  // an ID, as the question is loaded later by the window.
  void AnnouncePoll() {
    platform.fakeWeb.Serve("polldata.php", "[ID]4");
    VokGame::instance->LoadCurrentPoll();
    RunFrames(3);
  }

  // The address is served twice: first for the announcement, then with the data that the window
  // loads when the button is pressed. The second call must therefore stand between the two. The
  // reference is good only while the window is on the stage.
  PollWindow& OpenPoll(const std::string& data) {
    AnnouncePoll();
    platform.fakeWeb.Serve("polldata.php", data);
    Press("PhoneMainButtons/Poll");
    RunFrames(3);
    return Stage::Get("PollWindow").Get<PollWindow>();
  }

 private:
  // ClearSent does not reset this count, so SendChunk would wait too long after it.
  std::size_t chunks_ = 0;
};

// One line per player, numbered from first: Players(500, 500) gives Player 500 to Player 999.
// Names are Base64, so they can't bring a comma or line break into the line. The 7 and 3 fit the
// "10 played" that the leaderboard shows.
std::string Players(int first, int count) {
  std::string chunk;
  for (int i = first; i < first + count; ++i) {
    chunk += fmt::format("0,{},7,3,1,2,{},70%,\n", ToBase64(fmt::format("Player {}", i)), ToBase64(std::to_string(i)));
  }
  return chunk;
}

// Achievements 1 and 2 are complete, which makes the "2 OF 26"; number 0 is only part of the way
// at 5. A claim button belongs to a row that is complete and not yet claimed, so row 1 has one
// while rows 0 and 2 have none.
TEST_F(Boards, AchievementsShowProgressAndOfferEachRewardUntilItIsPaid) {
  Press("PhoneMainButtons/Achievements");
  const PropertyMap mine{{"Ach_0", "5"}, {"Ach_1", "1"}, {"Ach_2", "1"}, {"AchClaim_2", "1"}, {"Ach_3", "-4"}};
  // The same reply comes twice to show that the rows are reused: the list must still hold
  // kAchievementCount of them, not double.
  for (int reply = 0; reply < 2; ++reply) {
    Receive("AchLoad", {Extensions::ToBase64(mine), Extensions::ToBase64(PropertyMap{{"GlobalAch_0", "0"}})});
  }
  const auto& screen = Menu().FullAchievements->Get<AchievementsContent>();
  const auto row = [&](int index) -> auto& { return screen.CreatedRows.at(index)->Get<AchievementRow>(); };
  ASSERT_THAT(screen.CreatedRows, SizeIs(kAchievementCount));
  EXPECT_EQ(row(0).GetNode().AnchoredPosition().y, AchievementsContent::kFirstRowY);
  EXPECT_EQ(screen.StatsRow->Text(), "2 OF 26 UNLOCKED");
  EXPECT_EQ(row(0).Fill->GetNode().Size().x, 180);
  // Progress of -4 is held at zero width instead of giving a negative bar.
  EXPECT_EQ(row(3).Fill->GetNode().Size().x, 0);
  // A global count of 0 is shown as a number, while an achievement absent from the global reply
  // gets the "nobody" text.
  EXPECT_THAT(row(0).UnlockedBy->Text(), EndsWith(": 0"));
  EXPECT_EQ(row(1).UnlockedBy->Text(), "NOBODY HAS UNLOCKED THIS YET");
  EXPECT_FALSE(row(0).ClaimButton || row(2).ClaimButton);

  Press("AchClaimBtn_1");
  EXPECT_THAT(Sent("AchClaim"), ElementsAre(ElementsAre("1")));
  // No reply to the claim has come yet, so the button must stay.
  EXPECT_TRUE(row(1).ClaimButton);
}

TEST_F(Boards, TheLeaderboardIsFetchedOnceAndSkipsBrokenLines) {
  Press("PhoneMainButtons/Leaderboard");
  auto& tops = Menu().FullTop->Get<FullTops>();
  Receive("LeaderboardPersonalStats", {700, "55%", 20});
  // The header and the three-field line are skipped. They don't shift the next offset either,
  // which is 500 and not 502.
  SendChunk("header\n1,2,3\n" + Players(0, 500));
  SendChunk(Players(500, 500));
  SendChunk("");
  RunUntil([&] { return tops.Loaded; });
  EXPECT_THAT(Sent("GetLeaderboardChunk"),
              ElementsAre(ElementsAre("0", "0"), ElementsAre("500", "0"), ElementsAre("1000", "0")));
  EXPECT_TRUE(Shows("Player 0") && Shows("70% won, 10 played") && Shows("55% won, 20 played"));
  // A thousand players are loaded, but the container holds just a few rows, reused while
  // scrolling.
  EXPECT_LT(tops.TopScroll->Container->ChildCount(), 15);

  // With so few rows alive, Player 701 can be pressed only after the list has scrolled to the own
  // rank, 700. The wait covers that scroll.
  Press("MyRank");
  Run(2.5);
  Press("Player 701");
  EXPECT_EQ(QXPlayerProfile::ProfileLoadOrigin, "Leaderboard");
  EXPECT_GT(Connection::LastSimpleProfileRequestTime, Moment::Now().AddSeconds(-1));

  tops.CloseClicked();
  Connection::HideLoading();
  // Forgets the first download, so that the checks below see only what the second opening sends.
  ClearSent();
  Press("PhoneMainButtons/Leaderboard");
  RunFrames(5);
  EXPECT_TRUE(Shows("Player 0"));
  EXPECT_THAT(Sent("GetLeaderboardChunk"), IsEmpty());
  EXPECT_THAT(Sent("LeaderboardPersonalStats"), IsEmpty());
}

// The second chunk request is never answered. After four seconds the client is still waiting, and
// within two more it gives up and shows the three players it has.
TEST_F(Boards, ASilentHostEndsTheLeaderboardWithTheRowsSoFar) {
  Press("PhoneMainButtons/Leaderboard");
  SendChunk(Players(0, 3));
  Run(4);
  EXPECT_FALSE(Shows("Player 2"));
  RunUntilShown("Player 2", 2);
}

TEST_F(Boards, ALobbyThatIsEnteredTakesTheirPlace) {
  for (const char* button : {"PhoneMainButtons/Achievements", "PhoneMainButtons/Leaderboard"}) {
    Press(button);
    Menu().MainToLobby();
    Run(1);
    EXPECT_TRUE(CanPress("Start")) << button;
    EXPECT_EQ(Menu().content, MainMenu::kOwnLobby);
    // Goes back to the main screen, where the next button of the loop can be pressed.
    Menu().LobbyToMainSilent();
    Run(1);
  }
}

// Opening the leaderboard at once interrupts the coin count. The bar must then show the final 123,
// not a number from halfway.
TEST_F(Boards, ADailyBonusThatTheLeaderboardCutsShortIsStillCounted) {
  MainPlayerBar& bar = *VokGame::instance->mainBar;
  Connection::MyAccount->SetProperty("Coins", "123");
  bar.ShowDailyBonus(3, 123);
  Press("PhoneMainButtons/Leaderboard");
  PressKey(Key::Escape);
  EXPECT_EQ(bar.CoinsText->Text(), "123");
}

TEST_F(Boards, TheCompactListAndItsBarFollowEachOther) {
  auto& tops = *Menu().FullTop->FindBelow<ImprovedTops>();
  // With 201 rows the last index is 200, so bar values map to round indices: 0.5 is row 100, and
  // row 50 is 50 / 200 = 0.25.
  for (int i = 0; i < 201; ++i) {
    auto player = std::make_shared<LittleTopData>();
    player->NickName = fmt::format("Player {}", i);
    tops.lastList->push_back(player);
  }
  Menu().FullTop->SetActive(true);
  tops.SetActive(true);
  RunFrames(3);
  tops.VerticalBar->SetValue(0.5f);
  RunFrames(3);
  EXPECT_TRUE(Shows("Player 100"));
  tops.List->FastForwardToIndex(50);
  RunFrames(3);
  EXPECT_NEAR(tops.VerticalBar->Value(), 0.25f, 0.01f);
}

TEST_F(Boards, TheCompactListCountsWinsInTheGamesOwnWordsInAnyLanguage) {
  SpeakAnotherLanguage();
  auto& tops = *Menu().FullTop->FindBelow<ImprovedTops>();
  auto player = std::make_shared<LittleTopData>();
  player->NickName = "Ana";
  player->Wins = 12;
  tops.lastList->push_back(player);
  Menu().FullTop->SetActive(true);
  tops.SetActive(true);
  RunFrames(3);
  EXPECT_TRUE(Shows("12 WINS"));
}

// Three votes of four fill 0.75 of the first bar, and the leader gets a different colour from the
// other answer. The end lies one day back, hence -1 days left. Square brackets inside the question
// are kept as text, not read as a tag.
TEST_F(Boards, ThePollShowsSharesAndSendsAnEscapedVote) {
  Connection::MyAccount->NickName = "~~~?";
  PollWindow& poll =
      OpenPoll(fmt::format("[ID]4\r\n\n[End]{}\n[Q]Best [card]?\n[1]Bomb\n[Count1]3\n[2]Flip\n[Count2]1\n",
                           Moment::Now().AddDays(-1).Ticks()));
  EXPECT_EQ(poll.QuestionText->Text(), "BEST [CARD]?");
  EXPECT_TRUE(Shows("Votes: 4") && Shows("Days left: -1"));
  const auto bar = [&](int row) -> auto& {
    return poll.Answers->Child(row).Child("Face").Child("Progress").Child("Fill").Get<Picture>();
  };
  EXPECT_EQ(bar(0).FillAmount(), 0.75f);
  EXPECT_EQ(bar(0).GetColor(), poll.ProgressColors[2]);
  EXPECT_EQ(bar(1).GetColor(), poll.ProgressColors[0]);

  platform.fakeWeb.Serve("?o=", "Refused");
  Press("Flip(1)");
  Run(1);
  // The name's Base64 is "fn5+Pw==", whose plus and equals signs must be escaped in a query. The
  // answer is sent counted from 1, so the button "Flip(1)", counted from 0, becomes o=2.
  EXPECT_THAT(platform.fakeWeb.requested.back(), EndsWith("polldata.php?o=2&n=fn5%2BPw%3D%3D"));
  EXPECT_FALSE(poll.isClosing || MessageBox::Exists());
}

// The poll is not among the windows that the back step closes; it goes on to the screen behind.
TEST_F(Boards, EscapeLeavesThePollOpen) {
  const PollWindow& poll = OpenPoll("[ID]4\n[Q]Why?\n[1]Yes\n[Count1]1");
  PressKey(Key::Escape);
  EXPECT_FALSE(poll.isClosing);
  EXPECT_TRUE(Shows(Translator::Get("QUIT_GAME_MESSAGE")));
}

TEST_F(Boards, ThePollClosesWhenThereIsNoneToShow) {
  EXPECT_FALSE(CanPress("PhoneMainButtons/Poll"));
  for (const char* data : {"[ID]-1", "[Q]Why?", ""}) {
    EXPECT_TRUE(OpenPoll(data).isClosing) << data;
    // Lets the closing window go before the next pass looks one up by name.
    Run(1);
  }
  // The button is still there from the last announcement. A page that never answers must close the
  // window too, within three seconds.
  platform.fakeWeb.Stall("polldata.php");
  Press("PhoneMainButtons/Poll");
  RunUntil([] { return !Stage::Find<PollWindow>(); }, 3);
}

// Compares the two canvas scales with each other, so the test does not depend on the screen's own
// scale. The scaled-up pass runs first and is scales[0].
TEST_F(Boards, ThePollGrowsOnlyWhenWindowsAreScaledUp) {
  std::vector<float> scales;
  for (const int scaledUp : {1, 0}) {
    Settings().SetInt("ScaleUpEnabled", scaledUp);
    PollWindow& poll = OpenPoll("[ID]4\n[Q]Why?\n[1]Yes\n[Count1]1");
    Run(1);
    scales.push_back(poll.QuestionText->GetNode().CanvasScale().x);
    poll.Close();
    Run(1);
  }
  EXPECT_GT(scales.at(0), 1.1f * scales.at(1));
}

TEST_F(Boards, TheTickerShowsEachAnnouncementForItsFullTime) {
  // These arrive during the idle fade that begins after five seconds.
  PhoneActivity::instance->NextMessage();
  Run(6);
  PhoneActivity::AppendMessage("Bob won");
  Run(4);
  EXPECT_TRUE(Shows("BOB WON"));
  PhoneActivity::AppendMessage("Cleo won");
  // Cleo's message waits its turn: 2.5 seconds after it was added Bob's still has the strip, and
  // by 4 seconds it has followed.
  Run(2.5);
  EXPECT_FALSE(Shows("CLEO WON"));
  Run(1.5);
  EXPECT_TRUE(Shows("CLEO WON"));

  // The queue is capped by dropping old messages, so the newest, "99", is still at its end.
  for (int i = 0; i < 100; ++i) PhoneActivity::AppendMessage(std::to_string(i));
  EXPECT_THAT(PhoneActivity::Messages, SizeIs(PhoneActivity::kMaxMessages));
  EXPECT_EQ(PhoneActivity::Messages.back(), "99");
}

TEST_F(Boards, FeedRowsMakeRoomAndFadeAway) {
  ActivityFeed::Add("older");
  Run(2);
  ActivityFeed::Add("newer");
  Run(2);
  const ActivityFeed& feed = *ActivityFeed::o;
  EXPECT_NEAR(feed.FeedList[0].rowobject->GetNode().LocalPosition().y, feed.starty - feed.appendy, 0.1);
  // The first row is now 8.5 seconds old and gone, the second 6.5 seconds old and still shown.
  Run(4.5);
  EXPECT_THAT(feed.FeedList, SizeIs(1));
  EXPECT_TRUE(Shows("NEWER"));
}

// The member hosts is built before the constructor's body runs, so the hosts can already answer
// when RegisterAnn starts talking to them.
class BoardsAndStandIn : public ClientTest {
 protected:
  BoardsAndStandIn() {
    RegisterAnn(*this);
    RunUntil([] { return VokGame::instance->StatsLoaded; });
    Press("OK");
  }

  LocalHosts hosts{*this};
};

TEST_F(BoardsAndStandIn, EscapeClosesAProfileBeforeTheLeaderboard) {
  Press("PhoneMainButtons/Leaderboard");
  RunUntil([] { return Menu().FullTop->Get<FullTops>().Loaded; }, 3);
  Press("Viewport/Row");
  RunUntil([] { return Stage::Find<QXPlayerProfile>(); }, 3);
  Run(1);
  PressKey(Key::Escape);
  Run(1);
  EXPECT_FALSE(Stage::Find<QXPlayerProfile>());
  EXPECT_TRUE(Menu().FullTop->IsActive());
}

// Three layers lie on each other: the options menu, the profile and the leaderboard. Each Escape
// may take away only the topmost, and the wait after it lets the closing finish before the next
// press.
TEST_F(BoardsAndStandIn, EachEscapeClosesOneThingFromAProfilesMenuBackToTheLeaderboard) {
  Press("PhoneMainButtons/Leaderboard");
  RunUntil([] { return Menu().FullTop->Get<FullTops>().Loaded; }, 3);
  const auto escape = [this] {
    PressKey(Key::Escape);
    Run(1.5);
  };
  Press("Viewport/Row");
  RunUntil([] { return Stage::Find<QXPlayerProfile>(); }, 3);
  Run(1);
  Stage::Find<QXPlayerProfile>()->OptionsButtonClicked();
  Run(0.5);
  escape();
  EXPECT_FALSE(Stage::Find<QXDropDown>());
  EXPECT_TRUE(Stage::Find<QXPlayerProfile>());
  escape();
  EXPECT_FALSE(Stage::Find<QXPlayerProfile>());
  EXPECT_TRUE(Menu().FullTop->IsActive());
}

TEST_F(BoardsAndStandIn, AVoteIsThankedForAndCounted) {
  Press("PhoneMainButtons/Poll");
  RunUntilShown("Votes: 0");
  Press("Answer");
  RunUntilShown("Thank you for voting! :)");
  Press("Got it");
  Run(1);
  // Opening the poll again loads it anew, so the count of 1 comes from the host that stored the
  // vote.
  Press("PhoneMainButtons/Poll");
  RunUntilShown("Votes: 1");
}

}  // namespace
}  // namespace kib
