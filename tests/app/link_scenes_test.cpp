/*
 * Runs the client against a fake socket to check how the menu, the shop, the table and the reset
 * behave when the link is lost, refused or closed on purpose. Some tests play the host by hand
 * through `LoseSocketAndComeBack`; others call `HostAnswers` once, whose handlers then reply by
 * the rules in `host`. Checks of sent commands count from the last `ClearSent`, and checks of
 * `addresses` count the connections tried. Several tests let time pass before they look, so that a
 * second box or a repeated login would have shown up.
 */
#include <algorithm>

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "table/overlays/game_console_window.hpp"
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
    // Drops the earlier login, so that the count below covers only the one after the loss.
    ClearSent();
    platform.fakeSocket.Close();
    // The overlay must have appeared before its end is awaited, or the last wait would succeed at
    // once.
    RunUntil([] { return ShowsOverlay(); });
    AnswerHandshake(*this);
    EXPECT_THAT(Sent("Login"), SizeIs(1));
    Receive(LoginReply());
    RunUntil([] { return !ShowsOverlay(); }, 1);
  }

  // Both default to true, so a test names only what the host refuses.
  struct HostRules {
    bool authorizes = true;
    bool knowsKey = true;
  };

  /// From now on the host plays its side of every connection by `host`: the handshake, and the reply to every
  /// "Login".
  void HostAnswers(HostRules rules) {
    host = rules;
    FakeSocket& socket = platform.fakeSocket;
    // Captures the socket by reference, which holds because the fixture's platform owns it. The
    // handlers below copy `push` itself, since this local ends with the function.
    const auto push = [&socket](const RJMMessage& message) { socket.Receive(message.Serialize()); };
    socket.Opened.Add(*this, [push] { push(RJMMessage::Create("AuthorizeRequest", {"a challenge"})); });
    socket.MessageSent.Add(*this, [this, push](const std::string& payload) {
      const std::string command = RJMMessage(payload).Command();
      // Here `host` is read anew for each message, so a test can change a rule midway without
      // adding handlers again.
      if (command == "AuthorizeProcessAnswer") {
        push(RJMMessage::Create("AuthorizeProcess", {host.authorizes, Connection::KibVersion}));
      }
      if (command == "Login") push(host.knowsKey ? LoginReply() : RJMMessage::Create("Login", {0}));
    });
  }

  HostRules host;

  static int BoxesSaying(const char* captionKey) {
    return static_cast<int>(std::ranges::count_if(Stage::FindAll<MessageBox>(), [&](const MessageBox* box) {
      // Captions show in upper case, so the translation is raised before the two are compared.
      return box->Caption->Text() == ToUpper(Translator::Get(captionKey));
    }));
  }

  /// The socket is lost at the table and the host refuses what follows: one box says so, and nothing else.
  void LoseTheTableTo(HostRules rules) {
    ClearSent();
    // The host must be in place before the socket closes, or the client's next handshake would go
    // unanswered.
    HostAnswers(rules);
    platform.fakeSocket.Close();
    // Long enough for repeated attempts to pile up boxes, if there were any.
    Run(90);
    EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_FALSE(Shows(Translator::Get("SERVER_DOWN")));
  }

  void Load(int scene) {
    // Only starts the change; the waits below see it through, so that a test does not act behind a
    // moving curtain.
    Courtains::ChangeScene(scene);
    RunUntilScene(scene);
    Run(1);
  }
};

TEST_F(LinkInScenes, AMatchIsAskedForAgainAfterALoss) {
  const TestTable table = DealTable(*this);
  LoseSocketAndComeBack();
  // One request without arguments. `IsEmpty` would instead mean that no request was sent.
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
    // The helper clears the sent list on each pass, so the shop's pass expects 0 and the menu's
    // pass 1.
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
  // The one address is from the start at the menu; an attempt to reconnect after the reset would
  // have added a second.
  EXPECT_THAT(platform.fakeSocket.addresses, SizeIs(1));
}

TEST_F(LinkInScenes, AnUnknownKeyIsAskedAboutOnceAndTheServerIsNotCalledDown) {
  // Comes before the client starts, so that the very first connection already meets these rules.
  HostAnswers({.authorizes = true, .knowsKey = false});
  StoreProfile();
  StartClient(*this);
  Press("Play");
  Run(60);
  EXPECT_THAT(Sent("Login"), SizeIs(1));
  EXPECT_EQ(BoxesSaying("LOGIN_ERR_DOESNT_EXIST_TITLE"), 1);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
  EXPECT_TRUE(CanPress(Translator::Get("BTN_CREATE_NEW_PROFILE")));
  EXPECT_FALSE(Shows(Translator::Get("SERVER_DOWN")));

  // A host that hangs up on the refused player does not make the server down either.
  platform.fakeSocket.Close();
  Run(30);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
  EXPECT_FALSE(Shows(Translator::Get("SERVER_DOWN")));
  EXPECT_THAT(Sent("Login"), SizeIs(1));
}

TEST_F(LinkInScenes, ARefusedHandshakeShowsOneBoxThatEscapeQuitsAndAnAcceptedOneCloses) {
  HostAnswers({.authorizes = false});
  StoreProfile();
  StartClient(*this);
  Press("Play");
  Run(60);
  EXPECT_EQ(BoxesSaying("CANTAUTHORISE_CAPTION"), 1);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
  EXPECT_FALSE(Shows(Translator::Get("BTN_WHATEVER")));
  EXPECT_FALSE(Shows(Translator::Get("SERVER_DOWN")));
  EXPECT_THAT(Sent("Login"), IsEmpty());
  // A refusal leads to no new attempt: the first connection stays the only one.
  EXPECT_THAT(platform.fakeSocket.addresses, SizeIs(1));

  PressKey(Key::Escape);
  RunUntilShown(Translator::Get("QUIT_GAME_MESSAGE"), 1);
  // Declining keeps the client running, with the refusal still open for the next step.
  Press(Translator::Get("BTN_NO"));
  Run(1);

  // Changing the rule sends nothing by itself. The new challenge on the same socket starts the
  // handshake again, and the handlers then accept it and answer the login.
  host.authorizes = true;
  Receive("AuthorizeRequest", {"a challenge"});
  Run(1);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), IsEmpty());
  EXPECT_TRUE(Connection::instance->LoggedIn);

  host.authorizes = false;
  platform.fakeSocket.Close();
  Run(90);
  EXPECT_EQ(BoxesSaying("CANTAUTHORISE_CAPTION"), 1);
  EXPECT_FALSE(ShowsOverlay());
  // The first connection and one attempt after the loss. The handshake in between reused the open
  // socket and added none.
  EXPECT_THAT(platform.fakeSocket.addresses, SizeIs(2));
}

TEST_F(LinkInScenes, AnUnknownKeyAfterALossAtTheTableIsAskedAboutOnce) {
  DealTable(*this);
  LoseTheTableTo({.knowsKey = false});
  EXPECT_THAT(Sent("Login"), SizeIs(1));
  EXPECT_EQ(BoxesSaying("LOGIN_ERR_DOESNT_EXIST_TITLE"), 1);
  EXPECT_TRUE(CanPress(Translator::Get("BTN_CREATE_NEW_PROFILE")));
  EXPECT_TRUE(CanPress(Translator::Get("BTN_QUIT")));
}

TEST_F(LinkInScenes, ARefusedHandshakeAtTheTableCanStillBeQuitWithEscape) {
  DealTable(*this);
  LoseTheTableTo({.authorizes = false});
  EXPECT_THAT(Sent("Login"), IsEmpty());
  EXPECT_EQ(BoxesSaying("CANTAUTHORISE_CAPTION"), 1);
  PressKey(Key::Escape);
  RunUntilShown(Translator::Get("QUIT_GAME_MESSAGE"), 1);
  EXPECT_TRUE(CanPress(Translator::Get("BTN_QUIT")));
  // Escape at a table must reach the question about quitting and open neither of these windows.
  EXPECT_EQ(Stage::Find<GameConsoleWindow>(), nullptr);
  EXPECT_EQ(Stage::Find<ESCMenu>(), nullptr);
}

TEST_F(LinkInScenes, AppWideMessagesShowInEveryScene) {
  StartAtMenu(*this);
  Connection::Inbox.emplace();
  for (const int scene : {SceneIndex::kMenu, SceneIndex::kShop, SceneIndex::kMatch}) {
    Load(scene);
    const std::string name = fmt::format("Scene{}", scene);
    const PrivateMessagePtr letter = PrivateMessage::CreateNew("bob", "Bob", 2, "ann-1001", "Ann", 1, "Hello");
    // The scene number gives each letter an id of its own, so the three do not pass for one.
    letter->Id = scene;
    Receive("PrivateMessageReceived", {letter->Serialize()});
    // The counter belongs to the main menu, so it is looked at only while that scene is loaded.
    if (scene == SceneIndex::kMenu) EXPECT_TRUE(VokGame::instance->mainMenu->MyMessagesCounter->IsActive());
    Receive("AchLoad", {Extensions::ToBase64(Connection::MyAccount->Properties), "MA=="});
    Receive("XPProgress", {1250, 1300, false});
    Receive("AchievementUnlocked", {3});

    // The scene's name is part of each text, so a message left from the scene before cannot
    // satisfy the wait.
    Receive("GotInvited", {"CODE", name + "Host"});
    RunUntilShown(name + "Host", 3);
    Receive("FriendRequestReceived", {name, name + "Asker", "Spain", 4, 900});
    RunUntilShown(name + "Asker");
    Receive("SendFriendRequest", {true, name, name + "Friend"});
    RunUntilShown(name + "Friend", 3);
    // The text travels as Base64, so finding it on screen also shows that it was decoded.
    Receive("ServerMessage", {"SERVERRESTART;5;" + Extensions::ToBase64(name + "Restart")});
    RunUntilShown(name + "Restart", 3);
  }
  // One letter in each of the three scenes, all still unread.
  EXPECT_EQ(Connection::UnseenMessages(), 3);
}

}  // namespace
}  // namespace kib
