/*
 * Plays the server's side of lobby traffic: creating, joining, refusals, chat, lobby lists, and
 * the master's start and friendly requests. Most tests enter a lobby with EnterLobby, whose first
 * player is the master, then feed in a reply or call a menu action. Outcomes are read from the
 * box, the alert strip or the sent requests. As the strip keeps its text and an open box stays,
 * tests take or reset them between steps.
 */
#include <limits>

#include "engine/scene/stage.hpp"
#include "engine/ui/text_input.hpp"
#include "match/game_scene.hpp"
#include "social/messages/private_messages_window.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LobbyMessages = MenuController;

// After six seconds the client is still loading, and by eleven it has asked twice and given up.
TEST_F(LobbyMessages, CreatingAsksTwiceAndThenGivesUp) {
  Game().Menu_CreateGame();
  Run(6);
  EXPECT_TRUE(IsLoading());
  Run(5);
  EXPECT_EQ(Sent("CreateRoom").size(), 2u);
  EXPECT_EQ(ToUpper(Alert()), Text("ERR_CREATING_GAME_SHORT"));
}

TEST_F(LobbyMessages, ARefusedLobbyIsNotAskedForAgain) {
  Game().Menu_CreateGame();
  Receive("CreateRoom", {false, "AlreadyPlaying"});
  // Long enough for a retry to happen if the refusal had not ended the waiting.
  Run(6);
  EXPECT_EQ(Sent("CreateRoom").size(), 1u);
  EXPECT_EQ(TakeBox(), Text("ERR_ONGOING_MATCH"));
}

// The join alert names the master, Bob, not the player who joined. Later arrivals are announced by
// their own name.
TEST_F(LobbyMessages, JoiningShowsTheLobbyUntilThePlayerIsOut) {
  EnterLobby({Player("Bob"), Connection::MyAccount});
  EXPECT_EQ(Menu().content, MainMenu::kOwnLobby);
  EXPECT_EQ(ToUpper(Alert()), Text("JOIN_SUCCESS_MESSAGE", "Bob"));

  Receive("PlayerJoined", {Player("Cy")->Serialize(true)});
  EXPECT_EQ(ToUpper(Alert()), Text("PLAYER_JOINED_YOUR_GAME", "Cy"));
  EXPECT_TRUE(Connection::instance->InRoom);

  Receive("LeaveRequest");
  EXPECT_EQ(Menu().content, MainMenu::kMainScreen);
  EXPECT_FALSE(Connection::instance->InRoom);
}

TEST_F(LobbyMessages, JoiningALobbyLeavesAHalfWrittenPrivateMessageOpen) {
  Receive("MyMessages", {"-1", 0});
  // The receiver is static and set before the window opens, which brings it up on the page for
  // writing to that player.
  PrivateMessagesWindow::ReceiverID = "bob-id";
  PrivateMessagesWindow::ReceiverName = "BOB";
  Connection::OpenMyMessagesCanvas();
  Run(0.5);
  Press("Field");
  Type("See you at the");

  EnterLobby({Player("Bob"), Connection::MyAccount});
  Run(1);
  EXPECT_EQ(Menu().content, MainMenu::kOwnLobby);
  const auto* messages = Stage::Find<PrivateMessagesWindow>();
  ASSERT_TRUE(messages);
  EXPECT_TRUE(messages->SendToPage->IsActiveInScene());
  EXPECT_EQ(messages->NewMessageInputField->Text(), "See you at the");
  EXPECT_EQ(PrivateMessagesWindow::ReceiverID, "bob-id");
}

// The alert slides in over the open message window. Its width is measured there and again over the
// bare menu, and the two must agree, so the window may not squeeze the strip.
TEST_F(LobbyMessages, TakingAnInvitationOverAHalfWrittenMessageShowsTheWholeJoinAlert) {
  client.stage.SetScreenSize({1280, 720});
  Receive("MyMessages", {"-1", 0});
  PrivateMessagesWindow::ReceiverID = "bernadette-id";
  PrivateMessagesWindow::ReceiverName = "BERNADETTE";
  Connection::OpenMyMessagesCanvas();
  Run(0.5);
  Press("Field");
  Type("See you at the");
  Receive("GotInvited", {"CODE", "Bernadette"});
  Run(1);
  Press("Accept");
  EXPECT_THAT(Sent("JoinDirectly"), ElementsAre(Lines{"CODE"}));
  Receive("JoinDirectly", {true});
  const std::vector players{Player("Bernadette"), Connection::MyAccount};
  Receive("JoinRoom", {true, "room-1", LobbyText(players)});

  // The narrowest the strip is from its slide down to its slide up; its message may shrink, but not be cut.
  const auto narrowest = [this] {
    const Node& strip = Menu().menuAlert->GetNode();
    const Label& message = *Menu().menuAlert->MessageText;
    float width = std::numeric_limits<float>::max();
    int cutFrames = 0;
    for (int frame = 0; frame < 5 * 90; ++frame) {
      RunFrames(1);
      if (!strip.IsActiveInScene()) continue;
      width = std::min(width, strip.Size().x);
      // The strip takes its width a frame after its text.
      const float least = message.MeasureWidth().value_or(0) * message.Style().minSize / message.Style().size;
      // Counts cut frames in a row and starts again at zero once the text fits. One such frame is
      // the strip catching up with its text, while two would mean that it is really cut.
      cutFrames = least > message.GetNode().Size().x + 1 ? cutFrames + 1 : 0;
      EXPECT_LE(cutFrames, 1) << message.Text() << " in " << message.GetNode().Size().x;
    }
    return width;
  };
  const float overWindows = narrowest();
  EXPECT_EQ(Alert(), Text("JOIN_SUCCESS_MESSAGE", "Bernadette"));
  const auto* messages = Stage::Find<PrivateMessagesWindow>();
  ASSERT_TRUE(messages);
  EXPECT_EQ(messages->NewMessageInputField->Text(), "See you at the");

  // Closed so that the second measurement has only the menu behind the strip. The alert is then
  // raised with the same text.
  Stage::Find<PrivateMessagesWindow>()->Close();
  Run(1);
  Menu().ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("JOIN_SUCCESS_MESSAGE", "Bernadette"));
  EXPECT_NEAR(overWindows, narrowest(), 1);
}

// The same reply is given twice and only IsMatchmaking differs, so nothing else can explain why
// the first is ignored.
TEST_F(LobbyMessages, ARunningLobbyIsRejoinedAtTheTableButNotDuringAQuickMatch) {
  const auto reply = RJMMessage::Create("JoinRoom", {true, "", LobbyText({Connection::MyAccount}, "Ended")});
  Game().IsMatchmaking = true;
  Receive(reply);
  EXPECT_FALSE(GameScene::Rejoining);
  Game().IsMatchmaking = false;
  Receive(reply);
  EXPECT_TRUE(GameScene::Rejoining);
}

// Each case pairs a refusal with the texts expected in the box and on the strip, and both are
// checked. This also catches a refusal that is explained in the wrong place. Unknown reasons such
// as "Odd" are passed through into the text.
TEST_F(LobbyMessages, RefusalsAreExplainedInABoxOrOnTheStrip) {
  EnterLobby({Connection::MyAccount});
  const auto pack = [](const std::vector<std::string>& items) { return Extensions::ToBase64(items); };
  // Puts false, the mark of a refusal, before the reason and any details.
  const auto refusal = [](std::string_view command, const auto&... lines) {
    return RJMMessage::Create(command, std::initializer_list<RJMMessage::Line>{false, lines...});
  };
  const struct {
    RJMMessage reply;
    std::string box;
    std::string alert;
  } cases[] = {
      {refusal("JoinRoom", "Full"), Text("LOBBY_FULL_MESSAGE"), ""},
      {refusal("JoinRoom", "Dead"), "<COLOR=#F2B16D>" + Text("LOBBY_INACTIVE_MESSAGE") + "</COLOR>", ""},
      {refusal("JoinRoom", "Odd"), Text("LOBBY_ERROR_WHILE_JOINING", "Odd"), ""},
      {refusal("Kick", "Odd"), "ODD", ""},
      {refusal("LobbyAddBot", "Full"), "", Text("ADDBOTERR_FULL")},
      {refusal("PropertyChange", "Soon"), Text("FEATURE_SOON"), Text("SETRULES_FAIL_UNKNOWN", "Soon")},
      {refusal("StartGame", "NotInLobby", Player("Bob")->Serialize(true)), "",
       Text("STARTFAIL_PLAYER_OUT_LOBBY", "Bob")},
      {refusal("StartGame", "NotQualified", pack({"Bob", "Cy"}), pack({"FastPick"})),
       Text("ABILITIES_PLAYERSNOTQUALIFIED_DESC", "Bob,Cy", "FastPick"), "NOTQUALIFIED"},
      {refusal("MarkLobbyAsFriendly", "LowLevel"), Text("ERROR_MARKING_FRIENDLY", Text("SET_FRIENDLY_FAIL_NO_LEVEL")),
       ""},
      {refusal("JoinQueue", "Dead"), Text("CANT_QUEUE_MESSAGE", Text("CANT_QUEUE_DOESNT_EXIST")), ""},
      {refusal("WatchRequest", "Odd"), Text("WATCHERR_OTHER", "Odd"), ""},
  };
  for (const auto& [reply, box, alert] : cases) {
    SCOPED_TRACE(reply.Command() + " " + reply.lines[2]);
    // The strip would otherwise still hold the text of the previous case.
    Menu().menuAlert->MessageText->SetText("");
    Receive(reply);
    EXPECT_EQ(ToUpper(Alert()), alert);
    // Also closes the box, so the next case starts without one.
    EXPECT_EQ(TakeBox(), box);
  }
}

TEST_F(LobbyMessages, APhraseShowsUnlessItsSlotIsUnknownOrItsSpeakerMuted) {
  const std::vector players{Connection::MyAccount, Player("Bob")};
  EnterLobby(players);
  Connection::instance->InRoom = true;
  Receive("GetMyRoomState", {"", LobbyText(players), false});
  Connection::MyAccount->MutedPlayers = {77};
  // Each hidden phrase has a single cause: here the speaker, 77, is muted, and in the next the
  // slot, 9, is unknown. Slot 8 from speaker 78 is then shown, so 8 is still valid.
  Receive("GameChat", {1, "HUSHED", "Bob-id", 77});
  Receive("GameChat", {9, "HUSHED", "Bob-id", 78});
  Run(0.5);
  EXPECT_FALSE(Shows("HUSHED"));
  Receive("GameChat", {8, "HOWDY", "Bob-id", 78});
  RunUntilShown("HOWDY");
}

// The count in the first line may be larger than the list that follows: two billion announced with
// two lines, then three with two. Reading must stop at the last line.
TEST_F(LobbyMessages, ARoomListEndsWithItsLastLine) {
  Receive("GetRoomListMini", {2'000'000'000, "one", "two"});
  EXPECT_THAT(Connection::LobbyListMini, ElementsAre("one", "two"));
  EXPECT_TRUE(Menu().roomsDownloaded);

  Receive("GetRoomList", {3, LobbyText({Player("Bob")}), LobbyText({Player("Cy")})});
  EXPECT_EQ(Connection::LobbyList.size(), 2u);
}

TEST_F(LobbyMessages, StartingAsksAboutABotAndAboutAChangedPile) {
  EnterLobby({Connection::MyAccount});
  Connection::MyLobby->CardPileChanged = true;
  // A master alone is first asked about playing with a bot, then about the changed pile. Resetting
  // the pile sends that request but doesn't start the game.
  Game().StartGameClicked();
  Press(Text("BTN_SURE"));
  Press(Text("BTN_RESET_CARDPILE"));
  RunUntil([] { return !MessageBox::Exists(); });
  EXPECT_EQ(Sent("DefaultCardPile").size(), 1u);
  EXPECT_THAT(Sent("StartGame"), IsEmpty());

  // Called directly, this passes over the bot question and asks only about the pile.
  Game().SendStartRequest(true);
  Press(Text("BTN_START"));
  Connection::MyLobby->CardPileChanged = false;
  Connection::MyLobby->Players.push_back(Player("Bob"));
  Game().StartGameClicked();
  // The first request carries "1" for the bot. The second has another player and an unchanged
  // pile, so it goes out without a question and with "0".
  EXPECT_THAT(Sent("StartGame"), ElementsAre(Lines{"1"}, Lines{"0"}));
}

// The limit lies at 3000 XP: 2999 is refused and 3000 gets the question. Not being master is
// reported first, whatever the level.
TEST_F(LobbyMessages, OnlyAnExperiencedMasterMarksALobbyFriendly) {
  const auto answer = [this] {
    Game().SetLobbyFriendly();
    return TakeBox();
  };
  EnterLobby({Player("Bob"), Connection::MyAccount});
  EXPECT_EQ(answer(), Text("FRIENDLY_LOBBY_NOT_LEADER"));
  EnterLobby({Connection::MyAccount});
  Connection::MyAccount->SetProperty("XP", "2999");
  EXPECT_THAT(answer(), testing::EndsWith(Text("FRIENDLY_LOBBY_LOW_LEVEL")));

  Connection::MyAccount->SetProperty("XP", "3000");
  Game().SetLobbyFriendly();
  Press(Text("FRIENDLY_LOBBY_MARK_BUTTON"));
  RunUntil([] { return !MessageBox::Exists(); });
  EXPECT_EQ(Sent("MarkLobbyAsFriendly").size(), 1u);
  // The lobby is marked only by the server's reply, after which asking again just says that it is
  // friendly already.
  Receive("MarkLobbyAsFriendly", {true, ""});
  EXPECT_EQ(answer(), Text("FRIENDLY_LOBBY_ENABLED"));
}

}  // namespace
}  // namespace kib
