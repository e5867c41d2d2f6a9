#include "menu/start/reconnect_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Session = ClientTest;

TEST_F(Session, AFailedFirstConnectionShowsOneBoxAndCanBeRetried) {
  platform.fakeSocket.answer = FakeSocket::Answer::Wait;
  StoreProfile();
  StartClient(*this);
  Press("Play");
  RunUntilShown("reach the server", 30);
  Connection::instance->ForceDestroySocket();
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));

  platform.fakeSocket.answer = FakeSocket::Answer::Open;
  Press("Retry");
  AnswerHandshake(*this);
  EXPECT_THAT(Sent("Login"), SizeIs(1));
}

TEST_F(Session, ARunningMatchCanBeRejoinedOrAbandoned) {
  StartAtMenu(*this);
  VokGame::instance->ShowReconnectBar();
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
  RunUntil([] { return !VokGame::instance; });
  RunUntilShown("Edit profile");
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
