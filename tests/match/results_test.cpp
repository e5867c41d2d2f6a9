/*
 * Drives the results scene and two kinds of notice through a test client: server messages go in
 * with Receive, outgoing ones are read back with Sent, and time is moved on by Run, RunFrames and
 * RunUntil. The Results fixture opens a match scene, lets a test edit its own table of seats and
 * rules, and then EndRound sends lobby and outcome and waits for the results scene. Whatever is to
 * shape the outcome therefore has to be set before EndRound. The Notices fixture needs a signed-in
 * client and no round.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/achievement_unlocked_window.hpp"
#include "match/results/end_player_bar.hpp"
#include "match/results/winners_scene.hpp"
#include "model/value_packs.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/windows/esc_menu.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/match/table_test.hpp"
#include "theme/metrics.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Results : public TableTest {
 protected:
  void SetUp() override {
    frameSeconds = 1.0f / 30;
    Settings().SetInt("DidYouKnow_WinnerMessage", 1);
    // The goal that the progress bars are measured against: 65 points fill 0.65 of a bar in the
    // first test.
    table.options.rules.Set("WinScore", "100");
    OpenMatchScene(*this);
  }

  // The lobby text goes first, so that rules a test changed after SetUp are known when the result
  // arrives. The seat list travels with the result and carries the points set by Award. The two
  // frames at the end let the new scene run before a test looks at it.
  void EndRound(const WinnersSession& result) {
    Receive("JoinRoom", {1, "", table.LobbyText()});
    Receive("RoundEnd", {result.Serialize(), table.SeatList()});
    RunUntilScene(SceneIndex::kResults);
    RunFrames(2);
  }
  // Points holds the total after the round, so the score before it is not stored but follows from
  // total and gain: Award(1, 99, 1) leaves 100 points, 1 of them new. Call it before EndRound,
  // which serializes the seats.
  void Award(int slot, int before, int gain) {
    table.seats[slot].Points = before + gain;
    // The zero is an entry that must not be shown; the first test checks that no "+0" appears.
    table.seats[slot].LastRoundPoints = {gain, 0};
    table.seats[slot].LastRoundPointsInTotal = gain;
  }
  // Lists the pitches of the recorded sounds in the order they were played, so the size of the
  // list is also the number of plays. Part of a name is enough to match, and "chat_" thus gathers
  // a whole family of sounds.
  std::vector<float> Pitches(std::string_view sound) const {
    std::vector<float> pitches;
    for (const auto& played : platform.fakeAudio.played) {
      if (played.name.find(sound) != std::string::npos) pitches.push_back(played.options.pitch);
    }
    return pitches;
  }
  // Looks the scene up on each call, because a reconnect replaces it and a stored reference would
  // outlive the old one.
  static WinnersScene& Winners() { return *Ref(Stage::Find<WinnersScene>()); }
  // The bars are keyed by player ID rather than by slot, so the ID is taken from the same table
  // that was sent as the seat list.
  EndPlayerBar& EndBar(int slot) { return *Winners().SummaryBars.At(Id(slot)); }
  const std::string& Id(int slot) const { return table.seats[slot].PlayerID; }

  // The host's side of the match. A change here reaches the client when a message is built from
  // the table and received.
  TestTable table;
};

TEST_F(Results, AnnouncesTheWinnersThenCountsTheirPointsUp) {
  Award(0, 40, 25);
  Award(1, 99, 1);
  Award(2, 99, 10);
  // Two winners share effect 4 and the third names the unknown effect 99. One effect node is
  // expected in all: the shared one is made once and the unknown one not at all.
  table.seats[0].WinEffect = table.seats[1].WinEffect = 4;
  table.seats[2].WinEffect = 99;
  // Slot 7 has no seat and has to drop out of the list of names.
  EndRound({true, {0, 1, 2, 7}});
  EXPECT_EQ(Winners().WinnersNameText->PlainText(), "ANN, THEO, MILA");
  EXPECT_EQ(
      std::ranges::count_if(Stage::Root().Children(), [](Node* node) { return node->Name().starts_with("Effect"); }),
      1);
  EXPECT_FALSE(Winners().SummaryContainer->IsActive());

  Run(10);
  EXPECT_TRUE(Shows("+25"));
  EXPECT_FALSE(Shows("+0"));
  // 40 points before and 25 gained make 65 of 100.
  EXPECT_FLOAT_EQ(EndBar(0).ProgressFill->FillAmount(), 0.65f);
  EXPECT_EQ(Pitches("score_tick").size(), 13u);
  // Slots 1 and 2 reach the goal with 100 and 109 points, slot 0 stops at 65. That makes two win
  // sounds, the second at a slightly higher pitch.
  EXPECT_THAT(Pitches("score_win"), ElementsAre(1, testing::FloatEq(1.01f)));
}

TEST_F(Results, OnlyTheMasterSpeaksForABotAndACloseFinishShapesItsLine) {
  Award(1, 70, 10);
  table.seats[1].RealisticBot = true;
  EndRound({});
  // Each painting tosses a coin.
  const auto paintOften = [this] {
    ClearSent();
    // With a fair coin, twenty silent tosses in a row come about once in a million runs (1 in
    // 1,048,576), so the check for at least one line can be relied on.
    for (int toss = 0; toss < 20; ++toss) EndBar(1).Paint(GameScene::SeatAt(1), Winners());
    // The lines may go out some time after the painting, so they get eight seconds before they are
    // read.
    Run(8);
    return Sent("BotInteraction");
  };
  const auto closeFinish = testing::AnyOf("REMATCH!", "ONE MORE!", "CLOSE ONE!", "LOL", "OMG");
  // Each alone would also pass on an empty list, hence the separate demand that something was
  // sent.
  EXPECT_THAT(paintOften(), testing::AllOf(testing::Not(IsEmpty()), Each(ElementsAre(Id(1), "Chat", closeFinish))));

  // With the master role moved to slot 2, the same paintings must send nothing from this client.
  Connection::MyLobby->MasterPlayerID = Id(2);
  EXPECT_THAT(paintOften(), IsEmpty());
}

TEST_F(Results, NamesEachWinningTeamOnce) {
  table.options.rules.Set("TeamPlay", "1");
  table.seats[1].Team = table.seats[3].Team = 2;
  table.seats[0].Team = 0;
  // The winners 1, 0 and 3 are in teams 2, 0 and 2, so three winners give two names.
  EndRound({false, {1, 0, 3}});
  EXPECT_EQ(Winners().WinnersNameText->PlainText(), "TEAMS PURPLE, GREEN");
  // PlainText leaves the colour tags out, so the raw text is checked as well: each name has its
  // own tag and the comma stays outside.
  EXPECT_THAT(Winners().WinnersNameText->Text(),
              testing::HasSubstr("<color=#7D5ADF>PURPLE</color>, <color=#D6DF5A>GREEN</color>"));
}

TEST_F(Results, CountsDownTheShortOrTheLongTime) {
  EndRound({});
  EXPECT_TRUE(Winners().SummaryContainer->IsActive());
  EXPECT_TRUE(Shows("starts soon"));
  Receive("StartSoon", {true});
  // The tight limit of 0.2 s shows that 15 is where the countdown starts, not a number it passes.
  RunUntilShown("starts in 15", 0.2);
  Receive("StartSoon", {false});
  // Running on from 15 would take about eight seconds to reach 7, so seeing it within 0.2 s means
  // the second message restarted the countdown with the short time.
  RunUntilShown("starts in 7", 0.2);
  // Nine seconds outlast the seven of the countdown: it has to stop at 0 and not run into negative
  // numbers.
  Run(9);
  EXPECT_TRUE(Shows("starts in 0"));
}

TEST_F(Results, AtTheEndOfAQuickGameTheCountdownLeadsOutAndPromisesNoNewMatch) {
  table.options.rules.Set("IsMM", "1");
  EndRound({true, {0}});
  Run(10);
  EXPECT_TRUE(Shows("The match is over. Leaving soon"));
  Receive("StartSoon", {true});
  RunUntilShown("The match is over. Leaving in 15", 0.2);
  // One second past the end of the fifteen, the text still stands at 0; the scene change is
  // awaited after the next message.
  Run(16);
  EXPECT_TRUE(Shows("Leaving in 0"));
  Receive("BackToLobbyMM");
  RunUntilScene(SceneIndex::kReset, 7);
}

TEST_F(Results, FollowsAnOrderThatComesWhileTheCurtainOpens) {
  EndRound({});
  // EndRound returns two frames after the scene is reached, so this order falls into the opening
  // of the curtain. The two frames below put LeaveRequest at the same point of the match scene.
  Receive("BackToGame");
  RunUntilScene(SceneIndex::kMatch, 2);
  RunFrames(2);
  Receive("LeaveRequest");
  RunUntilScene(SceneIndex::kReset, 2);
}

TEST_F(Results, OnlyMyOwnLikeLocksTheHearts) {
  EndRound({});
  Run(2);
  MoveTo(EndBar(0).GetNode());
  // The bar of slot 0 is the player's own and offers no heart.
  EXPECT_FALSE(CanPress("LikeHeart"));

  // The fields are the giver, the receiver and the receiver's new count. This like comes from slot
  // 2, so it must leave the heart on slot 1 free to press.
  Receive("LikeSent", {Id(2), Id(1), 250});
  MoveTo(EndBar(1).GetNode());
  Press("LikeHeart");
  EXPECT_TRUE(Shows("250"));
  EXPECT_THAT(Sent("SendLike"), ElementsAre(Lines{Id(1)}));

  // Now the giver is the player. The heart is then looked for on slot 2, which got no like from
  // this player: one own like locks all the hearts, not just the one pressed.
  Receive("LikeSent", {Id(0), Id(1), 251});
  MoveTo(EndBar(2).GetNode());
  EXPECT_FALSE(CanPress("LikeHeart"));
}

TEST_F(Results, DropsChatOfTheMutedAndTheDisconnected) {
  EndRound({});
  Connection::MyAccount->MutePlayer(77, true);
  Receive("PlayerLeft", {"", 2, Id(2)});
  // The last field is the account that the mute list is asked about, the first is the slot.
  // Account 77 is muted, while 78 sits in slot 2, which has just left.
  Receive("GameChat", {1, "muted", "", 77});
  Receive("GameChat", {2, "gone", "", 78});
  // The sound of a chat message is the sign that it was let through.
  EXPECT_THAT(Pitches("chat_"), IsEmpty());

  Receive("PlayerRejoined", {2, Id(2)});
  Receive("GameChat", {2, "back again", "", 78});
  // The bubble shows its text in capitals. Four seconds later it must be gone.
  RunUntilShown("BACK AGAIN", 2);
  Run(4);
  EXPECT_FALSE(Shows("BACK AGAIN"));
}

TEST_F(Results, TheQuickChatOffersClosingPhrases) {
  EndRound({});
  PressKey(Key{'T'});
  Run(1);
  Press("REMATCH!");
  EXPECT_THAT(Sent("GameChat"), ElementsAre(Lines{"REMATCH!"}));
}

TEST_F(Results, LeavesWithoutWaitingForTheServer) {
  EndRound({});
  Press("LeaveButton");
  Press("Yes");
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(Lines{"0"}));
  // No answer to LeaveGame is received here, so the way to the reset scene must not depend on one.
  RunUntilScene(SceneIndex::kReset, 6);
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
}

TEST_F(Results, OneEscapeClosesAnOpenMenuAndTheNextOneOpensTheEscapeMenu) {
  EndRound({});
  QXDropDown::Show(Stage::Get("Canvas"), [](const std::string&) {}, {"Mute"});
  Run(0.5);
  // The key press belongs to the open menu and must not also open the escape menu; the second
  // press finds no menu and does.
  PressKey(Key::Escape);
  Run(1.5);
  EXPECT_FALSE(Stage::Find<QXDropDown>());
  EXPECT_FALSE(Stage::Find<ESCMenu>());
  PressKey(Key::Escape);
  Run(0.5);
  EXPECT_TRUE(Stage::Find<ESCMenu>());
}

TEST_F(Results, ASpectatorQueuesWithThePassword) {
  GameScene::IsWatching = true;
  EndRound({});
  // Set after EndRound, whose JoinRoom message brings the lobby text.
  Connection::MyLobby->Passworded = true;
  Press("JoinButton");
  Press("Yes");
  Run(1);
  Press("Password");
  Type("otter");
  Press("Join");
  const auto base64 = [](std::string_view text) { return Extensions::ToBase64(text); };
  // The fields are encoded one by one: the lobby's UID first and the typed password last.
  EXPECT_THAT(Sent("JoinQueue"), ElementsAre(Lines{base64(Connection::MyLobby->UID), base64("1"), base64("otter")}));

  Receive("JoinQueue", {false, "WrongPassword"});
  RunUntilShown("The password is wrong");
  Receive("JoinQueue", {true});
  // The refusal above merely shows its reason. The accepted request is what ends the watching and
  // takes the join button away.
  EXPECT_FALSE(GameScene::IsWatching);
  EXPECT_FALSE(Winners().JoinAsPlayerButton->IsActive());
}

TEST_F(Results, AReconnectReloadsThemOrReturnsToARunningRound) {
  EndRound({});
  // The handle turns empty once its scene is destroyed, which is how the test notices that the
  // scene was reloaded although the scene index stays the same.
  const Ref<WinnersScene> first = Winners();
  Receive("RestoreGameConnection", {0});
  RunUntil([&] { return !first; });
  Run(1);
  // A full restore describes a round in progress, so this one leads to the match instead of
  // reloading the results.
  Receive(table.RestoreGameConnection(0, 10));
  RunUntilScene(SceneIndex::kMatch);
}

class Notices : public ClientTest {
 protected:
  void SetUp() override { SignIn(*this); }
};

TEST_F(Notices, ExperienceIsCountedToItsEndThroughEachLevel) {
  Receive("XPProgress", {1990, 2031, true});
  // Arrives before the first gain has been counted, yet the texts awaited next all belong to the
  // first message.
  Receive("XPProgress", {0, 500, false});
  // The gain is 2031 - 1990 = 41, shown as two halves; the odd point is dropped, which gives 20
  // and 20.
  RunUntilShown("+20 XP +20 VIP XP");
  // The count fills the old level to 2000/2000 before it goes on against the next limit of 3000.
  for (const char* status : {"1990/2000", "2000/2000", "2000/3000", "2031/3000"}) RunUntilShown(status, 3);
  Run(3);
  EXPECT_FALSE(Shows("XP"));

  Receive("XPProgress", {1990, 2000, false});
  // A gain that ends exactly on a limit still moves on to the next level.
  RunUntilShown("2000/3000");
}

TEST_F(Notices, AHugeGainIsCutOff) {
  Receive("XPProgress", {0, INT32_MAX, false});
  // Counting to the largest int would take far longer than this, so the notice has to end by time
  // and not by reaching its number.
  Run(15.5);
  EXPECT_FALSE(Shows("XP"));
}

TEST_F(Notices, AchievementsTakeTurnsAndOutliveAnUnknownOne) {
  const auto caption = [](int index) { return Props::Achievements[index].Caption; };
  // No achievement has this index. It must be passed over without blocking the two behind it.
  Receive("AchievementUnlocked", {999});
  Receive("AchievementUnlocked", {3});
  Receive("AchievementUnlocked", {1});
  // Turns follow arrival, not index: 3 came before 1, and 1 has to wait until 3 is done.
  RunUntilShown(caption(3), 1);
  EXPECT_FALSE(Shows(caption(1)));
  RunUntilShown(caption(1), 4);
  Run(4);
  EXPECT_FALSE(Shows(caption(1)));
}

TEST_F(Notices, AnAchievementComesDownIntoTheSameCornerOverAnySceneAndRestsTwoSeconds) {
  const auto notice = [] { return Stage::Find<AchievementUnlockedWindow>(); };
  const auto panel = [&] { return notice()->GetNode().Child(0).CanvasBounds(); };
  // Measures one full showing and returns the panel's resting place, so that two showings can be
  // compared.
  const auto slide = [&](int index) {
    AchievementUnlockedWindow::Show(index);
    // The second achievement waits behind the first; the change of text marks the moment the first
    // one has finished.
    AchievementUnlockedWindow::Show(index + 1);
    const float start = Time::Now();
    const std::string first = notice()->AchievementDescription->Text();
    RunFrames(1);
    const Rect hidden = panel();
    Run(0.3);
    // The y axis points up, so a smaller y means that the panel is coming down.
    EXPECT_LT(panel().y, hidden.y);
    Run(0.5);
    const Rect resting = panel();
    // About 0.8 s have passed, and the rest lasts until 2.6 s. These 1.5 s end at about 2.3 s,
    // still inside it, and the next half second ends at 2.8 s, on the way up.
    Run(1.5);
    EXPECT_EQ(panel(), resting);
    Run(0.5);
    EXPECT_GT(panel().y, resting.y);
    RunUntil([&] { return notice()->AchievementDescription->Text() != first; }, 1);
    // Down in 0.6 s, two seconds of rest, and up in 0.6 s.
    EXPECT_NEAR(Time::Now() - start, 3.2, 0.03);
    // Waits for the second achievement to go too, so that the next showing starts without a
    // window.
    RunUntil([&] { return !notice(); }, 4);
    return resting;
  };
  const Rect alone = slide(1);
  EXPECT_GT(alone.x, 0);
  // The canvas has its origin in the middle: its top edge lies at half the height, and a positive
  // x is the right half.
  EXPECT_NEAR(alone.Max().y, Stage::CanvasSize().y / 2, Metrics::WideGap);

  // A crowded table does not move it.
  DealTable(*this, {.seats = 8});
  EXPECT_EQ(slide(3), alone);
}

TEST_F(Results, ASpectatorLeavesAsAWatcherAndGoesAtTheServersWord) {
  GameScene::IsWatching = true;
  EndRound({});
  Press("LeaveButton");
  RunUntilShown("Go back to the main menu?");
  Press("Yes");
  // This expects one message without fields, which differs from no message at all, as expected for
  // LeaveGame.
  EXPECT_THAT(Sent("LeaveGameWatch"), ElementsAre(Lines{}));
  EXPECT_THAT(Sent("LeaveGame"), IsEmpty());
  RunUntilShown("Leaving the match");
  // The notice of leaving stands until the server's word arrives.
  Receive("LeaveRequest");
  RunUntilScene(SceneIndex::kReset, 3);
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
}

}  // namespace
}  // namespace kib
