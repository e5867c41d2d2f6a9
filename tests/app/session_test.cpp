/*
 * Follows a player's session through login, reset, lost sockets, a finished match and failed
 * connections, and checks what is sent, shown and kept. Some tests use `LocalHosts`, which answers
 * the client and can cut its socket; the others play the host's replies by hand on the fake
 * socket. State shared across scenes sits in statics such as `Connection::instance` and
 * `VokGame::instance`, which are empty for a while during a reset, so waits that span one test
 * them before use.
 */
#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/start/reconnect_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Session = ClientTest;

// The parameter is the platform that the client believes it runs on; the fakes below it stay the
// same.
class EveryPlatform : public ClientTest, public testing::WithParamInterface<PlatformKind> {};

TEST_P(EveryPlatform, LogsInFetchesTheMediaAndComesBackFromTheShop) {
  // Set before `RegisterAnn` brings the client up, so that the start already sees this platform.
  platform.configuration.kind = GetParam();
  LocalHosts hosts(*this);
  RegisterAnn(*this);
  RunUntil([] { return ExternalDownloader::Completed; }, 60);
  EXPECT_TRUE(platform.fakeFiles.contents.contains("Cards/3.bytes"));
  // Windows and the browser each fetch the archive once, under different names. Android requests
  // neither, yet must end with the same media.
  EXPECT_EQ(platform.fakeWeb.CountRequests("storemaster.zip"), GetParam() == PlatformKind::Windows ? 1 : 0);
  EXPECT_EQ(platform.fakeWeb.CountRequests("fetchstore.php"), GetParam() == PlatformKind::Browser ? 1 : 0);

  Courtains::ChangeScene(SceneIndex::kShop);
  RunUntilShown("Available");
  RunUntil([] { return !Courtains::ChangingScene; });
  PressKey(Key::Escape);
  RunUntilScene(SceneIndex::kReset);
  RunUntilScene(SceneIndex::kMenu);
  RunUntil([] { return Connection::instance && Connection::instance->LoggedIn; });
}

// The last argument names each case after its platform; without it the cases would be numbered.
// The names must be unique.
INSTANTIATE_TEST_SUITE_P(, EveryPlatform,
                         testing::Values(PlatformKind::Android, PlatformKind::Browser, PlatformKind::Windows),
                         [](const auto& kind) { return std::string(PlatformName(kind.param)); });

TEST_F(Session, AProfileSurvivesAResetAndALostSocket) {
  LocalHosts hosts(*this);
  const auto loggedIn = [] { return Connection::instance && Connection::instance->LoggedIn; };
  StartClient(*this);
  Type("Bob");
  Press("Continue");
  Press("Avatar 7");
  RunUntil(loggedIn);
  // A copy, because the reset replaces the account that it is compared with later.
  const std::string playerId = Connection::MyAccount->PlayerID;

  Courtains::ChangeScene(SceneIndex::kReset);
  RunUntilShown("Edit profile");
  Press("Play");
  RunUntil(loggedIn);
  Run(1);
  EXPECT_EQ(Connection::MyAccount->PlayerID, playerId);
  EXPECT_FALSE(Stage::Find("LoadingLogo"));

  ClearSent();
  hosts.CutSocket();
  // Waits for the overlay to come before waiting for it to go; the second wait alone would end at
  // once, before the loss was noticed.
  RunUntil([] { return Stage::Find("NetworkIssuesCanvas") != nullptr; });
  RunUntil([] { return Stage::Find("NetworkIssuesCanvas") == nullptr; });
  EXPECT_THAT(Sent("CheckGameAvaiability"), SizeIs(1));
  // The cut socket logs exactly one error. Taking it here also states that it was expected.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("OnError")));
}

TEST_F(Session, TheResultsLeadBackToTheLobbyWithoutANewLogin) {
  StartAtMenu(*this);
  const Ref<Connection> connection = Connection::instance;
  const int objects = Stage::Root().ChildCount();
  ReturnToTheLobbyAfterAMatch(*this);
  // The same object as before the match, which is why no second login is needed.
  EXPECT_EQ(Connection::instance, connection);
  EXPECT_EQ(VokGame::instance->mainMenu->content, MainMenu::kOwnLobby);
  EXPECT_TRUE(VokGame::instance->mainMenu->TitleCloseBtn->IsActiveInScene());
  EXPECT_FALSE(GameScene::IsWatching);
  EXPECT_FALSE(Stage::Find("LoadingLogo"));
  EXPECT_THAT(Sent("Login"), IsEmpty());
  EXPECT_THAT(Sent("GetChatAndStats"), SizeIs(1));
  EXPECT_THAT(Sent("GetMyRoomState"), testing::Not(IsEmpty()));
  // The second connection removes itself, and leaves its empty node to the scene.
  EXPECT_LE(Stage::Root().ChildCount(), objects + 1);
}

TEST_F(Session, TheLobbysTitleBarKeepsItsPlaceAfterAMatch) {
  StartAtMenu(*this);
  // Looks the menu up on each call, because the one measured before the match is not the one shown
  // after it.
  const auto titleBar = [] { return VokGame::instance->mainMenu->LogoDescText->GetNode().Parent().CanvasBounds(); };
  const auto playerBar = [] { return VokGame::instance->mainBar->GetNode().Child("Profile").CanvasBounds(); };
  EnterLobby(*this, SampleLobby(1));
  Run(2);
  const Rect before = titleBar();
  EXPECT_NEAR(before.Center().y, playerBar().Center().y, 1);

  ReturnToTheLobbyAfterAMatch(*this);
  Run(2);
  EXPECT_EQ(VokGame::instance->mainMenu->content, MainMenu::kOwnLobby);
  EXPECT_NEAR(titleBar().y, before.y, 0.5f);
  EXPECT_NEAR(titleBar().Center().y, playerBar().Center().y, 1);
}

TEST_F(Session, ResetsOfALoggedInMenuLogInOnceAndLeaveNothingBehind) {
  LocalHosts hosts(*this);
  RegisterAnn(*this);
  const auto reset = [this] {
    // Makes the new menu log in without a press on "Play". The menu uses the setting up, as the
    // check for 0 below shows.
    Settings().SetInt("ForceLogin", 1);
    Courtains::ChangeScene(SceneIndex::kReset);
    RunUntilScene(SceneIndex::kReset);
    // Cleared between the two scenes, so only what the new menu sends is counted.
    ClearSent();
    RunUntilScene(SceneIndex::kMenu);
    RunUntil([] { return Connection::instance && Connection::instance->LoggedIn; });
    Run(2);
    EXPECT_THAT(Sent("Login"), SizeIs(1));
    EXPECT_THAT(Sent("LoadMessages"), SizeIs(1));
    EXPECT_EQ(Settings().GetInt("ForceLogin"), 0);
    return Stage::Root().ChildCount();
  };
  // The first reset gives the number of objects that the later ones must reach again.
  const int objects = reset();
  EXPECT_EQ(reset(), objects);

  hosts.CutSocket();
  RunUntil([] { return Stage::Find("NetworkIssuesCanvas") != nullptr; });
  // This reset starts while the client is still trying to reconnect, and must leave neither the
  // overlay nor a box.
  EXPECT_EQ(reset(), objects);
  EXPECT_FALSE(Stage::Find<MessageBox>());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("OnError")));
}

TEST_F(Session, ABurstIsHandledOneMessageAFrame) {
  StartAtMenu(*this);
  for (const int coins : {1, 2, 3}) {
    RJMMessage message = RJMMessage::Create("CoinsUpdate", {coins});
    // All three are raised before a frame runs, so they queue up. The frames below then show 1, 2
    // and 3 in turn; handling them together would show only 3.
    Connection::instance->OnMessage.Raise({message});
  }
  for (const char* coins : {"1", "2", "3"}) {
    RunFrames(1);
    EXPECT_EQ(Connection::MyAccount->FindProperty("Coins"), coins);
  }
}

TEST_F(Session, TheKeepAliveFillsOnlySilence) {
  StartAtMenu(*this);
  Run(6);
  EXPECT_THAT(Sent("Hi"), SizeIs(testing::Ge(2)));

  // In a room the client asks for the room's state about once a second, at least 5 times in 6
  // seconds. That leaves no silence long enough for a "Hi".
  Connection::instance->InRoom = true;
  // Lets the switch to the room take effect before the count starts.
  Run(1.1);
  ClearSent();
  Run(6);
  EXPECT_THAT(Sent("GetMyRoomState"), SizeIs(testing::Ge(5)));
  EXPECT_THAT(Sent("Hi"), IsEmpty());
}

TEST_F(Session, WhatWaitedForALoginIsSentAfterIt) {
  StartAtMenu(*this);
  ClearSent();
  Settings().SetInt("TutFinished", 1);
  ExternalDownloader::WasDownloading = ExternalDownloader::Completed = true;
  ExternalDownloader::Success = false;
  // Two logins with passes of 4 and 5 letters: only the longer one is sent. The same two logins
  // report the finished tutorial once.
  for (const char* pass : {"four", "fives"}) {
    Settings().SetString("AdminPass", pass);
    VokGame::instance->AfterLogin();
  }
  EXPECT_THAT(Sent("FinishedTut"), SizeIs(1));
  EXPECT_THAT(Sent("Chat"), ElementsAre(Lines{"/login fives", "0", "fives"}));
  // A check that has ended is reported after every login, and a failed one as failed.
  EXPECT_THAT(Sent("ExternalDownloaderResults"), testing::AllOf(SizeIs(2), testing::Each(ElementsAre("0", _, "True"))));
}

TEST_F(Session, AFailedFirstConnectionShowsOneBoxAndCanBeRetried) {
  // The socket neither opens nor fails, so the client has to give up by itself.
  platform.fakeSocket.answer = FakeSocket::Answer::Wait;
  StoreProfile();
  StartClient(*this);
  Press("Play");
  RunUntilShown("reach the server", 30);
  // Destroying the waiting socket must not add a second box to the one on screen.
  Connection::instance->ForceDestroySocket();
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));

  platform.fakeSocket.answer = FakeSocket::Answer::Open;
  Press("Retry");
  AnswerHandshake(*this);
  EXPECT_THAT(Sent("Login"), SizeIs(1));
}

TEST_F(Session, AConnectionThatComesAfterAllClosesTheServerDownBox) {
  platform.fakeSocket.answer = FakeSocket::Answer::Wait;
  StoreProfile();
  StartClient(*this);
  Press("Play");
  RunUntilShown("reach the server", 30);
  // The awaited connection opens after the client has already given up on it, with the box still
  // shown.
  platform.fakeSocket.Open();
  AnswerHandshake(*this);
  Receive(LoginReply());
  Run(1);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), IsEmpty());
  EXPECT_TRUE(Connection::instance->LoggedIn);
}

TEST_F(Session, ARunningMatchCanBeRejoinedOrAbandoned) {
  StartAtMenu(*this);
  VokGame::instance->ShowReconnectBar();
  // The second call must find the bar of the first instead of adding another.
  VokGame::instance->ShowReconnectBar();
  EXPECT_THAT(Stage::FindAll<ReconnectBar>(), SizeIs(1));

  Press("Rejoin");
  EXPECT_THAT(Sent("CheckGameAvaiability"), SizeIs(1));
  Press("Abandon");
  Press("Yes");
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(Lines{"0"}));
  EXPECT_FALSE(Stage::Find<ReconnectBar>());
}

TEST_F(Session, AnUnknownKeyIsErasedOnlyForANewProfile) {
  StoreProfile();
  StartClient(*this);
  VokGame::instance->AccountDoesntExist();
  Run(0.5);
  Press("Quit");
  // Waits until the old menu is gone, so that the text found next belongs to the new one.
  RunUntil([] { return !VokGame::instance; });
  RunUntilShown("Edit profile");
  // "Quit" in this box only leads back to the start: the key stays and the application goes on.
  // "New profile" below is what erases the key.
  EXPECT_NE(Connection::GetToken(), "");
  EXPECT_FALSE(ThisDevice().IsQuitRequested());

  VokGame::instance->AccountDoesntExist();
  Run(0.5);
  Press("New profile");
  RunUntilShown("Choose your name");
  EXPECT_EQ(Connection::GetToken(), "");
}

}  // namespace
}  // namespace kib
