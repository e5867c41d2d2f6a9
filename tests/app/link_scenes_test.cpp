#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class LinkInScenes : public ClientTest {
 protected:
  static bool ShowsOverlay() { return Stage::Find("NetworkIssuesCanvas") != nullptr; }

  void LoseSocketAndComeBack() {
    ClearSent();
    platform.fakeSocket.Close();
    RunUntil([] { return ShowsOverlay(); });
    AnswerHandshake(*this);
    EXPECT_THAT(Sent("Login"), SizeIs(1));
    Receive(LoginReply());
    RunUntil([] { return !ShowsOverlay(); }, 1);
  }

  void Load(int scene) {
    Courtains::ChangeScene(scene);
    RunUntilScene(scene);
    Run(1);
  }
};

TEST_F(LinkInScenes, AMatchIsAskedForAgainAfterALoss) {
  const TestTable table = DealTable(*this);
  LoseSocketAndComeBack();
  EXPECT_THAT(Sent("RestoreGameConnection"), testing::ElementsAre(Lines{}));
  EXPECT_THAT(Sent("CheckGameAvaiability"), IsEmpty());
  Receive(table.RestoreGameConnection(0, 10));
  Run(2);
}

TEST_F(LinkInScenes, OnlyTheMenuLooksForARunningMatchAfterALoss) {
  StartAtMenu(*this);
  for (const int scene : {SceneIndex::kShop, SceneIndex::kMenu}) {
    Load(scene);
    LoseSocketAndComeBack();
    EXPECT_THAT(Sent("CheckGameAvaiability"), SizeIs(scene == SceneIndex::kMenu ? 1 : 0));
    EXPECT_THAT(Sent("RestoreGameConnection"), IsEmpty());
  }
}

TEST_F(LinkInScenes, TheResetClosesTheSocketForGood) {
  StartAtMenu(*this);
  Courtains::ChangeScene(SceneIndex::kReset);
  RunUntilScene(SceneIndex::kReset);
  Connection::instance->ForceDestroySocket();
  EXPECT_FALSE(Connection::instance->LoggedIn);
  EXPECT_FALSE(Connection::instance->Reconnecting);
  EXPECT_FALSE(ShowsOverlay());

  RunUntilShown("Edit profile");
  Run(3);
  EXPECT_FALSE(Shows(Translator::Get("SERVER_DOWN")));
  EXPECT_THAT(platform.fakeSocket.addresses, SizeIs(1));
}

TEST_F(LinkInScenes, ARefusedHandshakeLeavesABoxWithoutAButton) {
  StoreProfile();
  StartClient(*this);
  Press("Play");
  Run(1);
  Receive("AuthorizeProcess", {false, Connection::KibVersion});
  RunUntilShown(Translator::Get("CANTAUTHORISE_MESSAGE"), 1);
  EXPECT_FALSE(Shows(Translator::Get("BTN_WHATEVER")));
}

TEST_F(LinkInScenes, AppWideMessagesShowInEveryScene) {
  StartAtMenu(*this);
  Connection::Inbox.emplace();
  for (const int scene : {SceneIndex::kMenu, SceneIndex::kShop, SceneIndex::kMatch}) {
    Load(scene);
    const std::string name = fmt::format("Scene{}", scene);
    const PrivateMessagePtr letter = PrivateMessage::CreateNew("bob", "Bob", 2, "ann-1001", "Ann", 1, "Hello");
    letter->Id = scene;
    Receive("PrivateMessageReceived", {letter->Serialize()});
    if (scene == SceneIndex::kMenu) EXPECT_TRUE(VokGame::instance->mainMenu->MyMessagesCounter->IsActive());
    Receive("AchLoad", {Extensions::ToBase64(Connection::MyAccount->Properties), "MA=="});
    Receive("XPProgress", {1250, 1300, false});
    Receive("AchievementUnlocked", {3});

    Receive("GotInvited", {"CODE", name + "Host"});
    RunUntilShown(name + "Host", 3);
    Receive("FriendRequestReceived", {name, name + "Asker", "Spain", 4, 900});
    RunUntilShown(name + "Asker");
    Receive("SendFriendRequest", {true, name, name + "Friend"});
    RunUntilShown(name + "Friend", 3);
    Receive("ServerMessage", {"SERVERRESTART;5;" + Extensions::ToBase64(name + "Restart")});
    RunUntilShown(name + "Restart", 3);
  }
  EXPECT_EQ(Connection::UnseenMessages(), 3);
}

}  // namespace
}  // namespace kib
