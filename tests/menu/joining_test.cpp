/*
 * Follows the ways into a game: quick match, lobby, queue, invitation link, rejoining, tournament
 * and watching. Server replies are fed in with Receive, often unasked, and the tests check which
 * screen, request or scene change comes of them. GameScene and VokGame keep some of this state in
 * static fields, which is why tests set those flags before they use them.
 */
#include "catalogue/props.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "tests/harness/sample_tournament.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Joining = MenuController;

// The client gives up within six seconds, yet a late acceptance still counts and opens the quick
// match screen. The player limit is 2 although the numbers in the reply are zero.
TEST_F(Joining, AQuickMatchThatTimesOutCanStillBeAccepted) {
  Game().StartMatchmaking();
  Run(6);
  EXPECT_FALSE(Game().IsMatchmaking);
  EXPECT_EQ(ToUpper(Alert()), Text("JOINING_MM_ERROR"));

  Receive("JoinMatchmaking", {true, 0, false, 0});
  EXPECT_TRUE(Game().IsMatchmaking);
  EXPECT_EQ(Menu().content, MainMenu::kQuickMatch);
  EXPECT_EQ(Props::MaxMMPlayers, 2);
}

// The first reply was never asked for, so the single JoinMatchmaking request counted here is the
// one made after the server reports no game.
TEST_F(Joining, ALostQuickMatchIsJoinedAgainAndARefusalLeavesItsScreen) {
  Receive("JoinMatchmaking", {true, 4, false, 0});
  Receive("CheckGameAvaiability", {"0"});
  EXPECT_EQ(Sent("JoinMatchmaking").size(), 1u);

  Receive("JoinMatchmaking", {false, "Busy"});
  EXPECT_EQ(Menu().content, MainMenu::kMainScreen);
  EXPECT_FALSE(Game().IsMatchmaking || IsLoading());
  EXPECT_EQ(TakeBox(), Text("COULDNT_START_MM", "Busy"));
}

// The queue request needs a lobby ID, so a refusal without one offers no queue button. The two "0"
// parts mark a join without a password.
TEST_F(Joining, ARunningLobbyOffersItsQueueOnlyWhenItIsNamed) {
  Receive("JoinRoom", {false, "InProgress"});
  EXPECT_FALSE(Shows(Text("BTN_JOINQUEUE")));
  TakeBox();

  Receive("JoinDirectly", {false, "AlreadyPlaying", "room-1", false});
  Press(Text("BTN_JOINQUEUE"));
  const std::string none = Extensions::ToBase64("0");
  EXPECT_THAT(Sent("JoinQueue"), ElementsAre(Lines{Extensions::ToBase64("room-1"), none, none}));
  EXPECT_TRUE(VokGame::OngoingQueueData);

  Receive("JoinQueue", {true, "room-1"});
  EXPECT_TRUE(Menu().inQueueAlert->IsActive());
  Press("StopQueue");
  EXPECT_FALSE(VokGame::OngoingQueueData || Menu().inQueueAlert->IsActive());
}

TEST_F(Joining, AnInvitationLinkJoinsItsCodeOnceTheMenuIsReady) {
  const auto open = [this](const std::string& link) {
    ThisDevice().DeepLinkActivated.Raise(link);
    Run(2);
  };
  // While this is false a link is held back, not lost: "early1" is the first code in the list at
  // the end.
  VokGame::AutojoinExpired = false;
  open("https://kib.example/invite/early1&i=xyz");
  EXPECT_THAT(Sent("JoinDirectly"), IsEmpty());
  Game().AutojoinCheck();

  VokGame::AutojoinExpired = true;
  // Neither of these two links leads to a join, and together they report exactly one error.
  open("https://kib.example/news/ab12cd");
  open("https://kib.example/invite/");
  EXPECT_EQ(TakeErrors().size(), 1u);
  open("https://kib.example/invite/ab12cd");

  platform.configuration.kind = PlatformKind::Browser;
  platform.configuration.startLink = "https://kib.example/?INV=page12&i=xyz";
  Game().AutojoinCheck();
  Run(2);
  // The order shows that each code was sent once. The part from "&" on is cut off both in the path
  // and in the browser's query.
  EXPECT_THAT(Sent("JoinDirectly"), ElementsAre(Lines{"early1"}, Lines{"ab12cd"}, Lines{"page12"}));
  EXPECT_FALSE(IsLoading());
}

TEST_F(Joining, RejoiningFollowsTheStateOfTheGame) {
  Game().ReconnectClicked();
  Receive("CheckGameAvaiability", {"0"});
  EXPECT_EQ(TakeBox(), Text("CANT_RESTORE_GAME"));
  // The same answer without a click before it must stay silent, as the player is not waiting for
  // one.
  Receive("CheckGameAvaiability", {"0"});
  EXPECT_FALSE(MessageBox::Exists());

  // A game still in its lobby is restored by a request, while one being played changes the scene.
  Receive("CheckGameAvaiability", {"room-1", "InLobby", false});
  EXPECT_EQ(Sent("RestoreGameConnectionLobby").size(), 1u);
  Receive("CheckGameAvaiability", {"room-1", "Playing", false});
  EXPECT_TRUE(GameScene::Rejoining && Courtains::ChangingScene);
}

// The first notice comes on the main screen and must not start the countdown. The same notice
// counts once the quick match is joined.
TEST_F(Joining, OnlyTheQuickMatchScreenCountsDown) {
  Receive("MatchmakingAboutToStart");
  EXPECT_FALSE(MatchmakingScreen::about2Start);
  Receive("JoinMatchmaking", {true, 4, false, 0});
  Run(1);
  Receive("MatchmakingAboutToStart");
  RunUntilShown(Text("MM_ABOUT_TO_START"));
}

TEST_F(Joining, ATournamentHasOneBracketWhichAnnouncesTheMatch) {
  EnterLobby({Connection::MyAccount});
  Receive("TournamentBetAccepted", {10});
  // Both messages carry the same tournament, so the second must update the layout, not add
  // another.
  for (const char* command : {"TournamentStarted", "TournamentOpen"}) Receive(command, {"Tr7kQ", SampleBracket({{2}})});
  EXPECT_EQ(Stage::FindAll<TournamentLayout>().size(), 1u);
  EXPECT_THAT(Sent("LeaveGame"), IsEmpty());

  // The stage name comes out in English whatever the language. It must appear while the menu is
  // still loaded, before the match scene takes over.
  SpeakAnotherLanguage();
  Receive("TournamentGameStarted", {"5"});
  RunUntilShown("UNKNOWN STAGE");
  EXPECT_EQ(VokGame::LoadedLevel(), SceneIndex::kMenu);
  EXPECT_TRUE(GameScene::IsTournament);
  RunUntil([] { return VokGame::LoadedLevel() == SceneIndex::kMatch; });
}

TEST_F(Joining, AQueuesPasswordIsAskedForBeforeAnythingIsSent) {
  // The final true says that the lobby has a password. Pressing the queue button then opens the
  // input, and "12a345" is filtered and cut to "1234" before it is sent.
  Receive("JoinRoom", {false, "InProgress", "room-1", true});
  Press(Text("BTN_JOINQUEUE"));
  Run(1);
  EXPECT_THAT(Sent("JoinQueue"), IsEmpty());
  Type("12a345");
  PressKey(Key::Enter);
  using Extensions::ToBase64;
  EXPECT_THAT(Sent("JoinQueue"), ElementsAre(Lines{ToBase64("room-1"), ToBase64("1"), ToBase64("1234")}));
}

TEST_F(Joining, WatchingNamesTheGameAndGoesToTheTable) {
  // Both flags start out true, left as if from an earlier game, so that the test can see them
  // cleared.
  GameScene::Rejoining = GameScene::WatchingInitialized = true;
  Receive("WatchRequest", {true, "Watching", false, false, "room-1"});
  EXPECT_EQ(GameScene::WatchingGameUID, "room-1");
  EXPECT_TRUE(GameScene::IsWatching && Courtains::ChangingScene);
  EXPECT_FALSE(GameScene::Rejoining || GameScene::WatchingInitialized);
}

}  // namespace
}  // namespace kib
