/*
 * Covers the one input window that serves passwords, preset names and direct codes.
 * PasswordRequestType decides which request the typed text becomes, and the tests check both the
 * filtering of the text and the request sent.
 */
#include "engine/scene/layering.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/create_lobby_content.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputWindow : public MenuController {
 protected:
  // The type is set before the window opens and read when the text is submitted. "GO" is the
  // caption given to the window, which is how Press finds its button.
  void Submit(int type, const std::string& text) {
    ClearSent();
    Game().PasswordRequestType = type;
    Game().RequestPassword("GO", "...", TextContent::Standard, 32);
    Game().PasswordInputText->SetText(text);
    RunFrames(2);
    Press("GO");
  }
};

TEST_F(InputWindow, SendsTheRequestOfItsType) {
  using Extensions::ToBase64;
  Connection::instance->aboutJoinID = "room-1";
  const Lines join{ToBase64("room-1"), ToBase64("1"), ToBase64("1234")};
  // A lobby password drops what is not a digit, so "12,3" is sent as "123" with a leading "1".
  // From ";|" nothing is left, which sends "0", "0" and so sets no password.
  const std::tuple<int, std::string, std::string, Lines> cases[] = {
      {VokGame::kJoinPassword, "1234", "JoinRoom", join},
      {VokGame::kQueuePassword, "1234", "JoinQueue", join},
      {VokGame::kOwnPassword, "12,3", "SetPassword", {"1", "123"}},
      {VokGame::kOwnPassword, ";|", "SetPassword", {"0", "0"}},
      {VokGame::kNewPresetName, "abcd", "SavePreset", {"abcd"}},
  };
  for (const auto& [type, text, command, lines] : cases) {
    Submit(type, text);
    EXPECT_THAT(Sent(command), ElementsAre(lines)) << command;
    EXPECT_FALSE(Game().PasswordInputWindow->IsActive());
  }
  EXPECT_TRUE(VokGame::OngoingQueueData);
}

// "añb" is three characters but four bytes in UTF-8, so this fails if the length is counted in
// bytes.
TEST_F(InputWindow, RefusesAShortPresetName) {
  Submit(VokGame::kNewPresetName, "añb");
  EXPECT_EQ(TakeBox(), Text("PRESET_NAME_TOO_SHORT"));
  EXPECT_THAT(Sent("SavePreset"), IsEmpty());
}

TEST_F(InputWindow, APresetIsSavedAndRenamedOnlyWhileItsWindowIsOpen) {
  EnterLobby({Connection::MyAccount});
  Submit(VokGame::kNewPresetName, "Speedy");
  // The server's "7" is the ID that the rename must send back.
  Receive("SavePreset", {true, "7"});
  Menu().CreateContent->LoadPresetClicked();
  Run(1);
  Press("Rename");
  Press("Yes");
  Run(1);
  Type("Slowly");
  Press("Submit");
  EXPECT_THAT(Sent("RenamePreset"), ElementsAre(Lines{"7", "Slowly"}));
  RunUntilShown("SLOWLY");

  // With the preset window closed, the same submission must send nothing.
  PressKey(Key::Escape);
  Run(1);
  Submit(VokGame::kPresetRename, "Unseen");
  EXPECT_THAT(Sent("RenamePreset"), IsEmpty());
}

TEST_F(InputWindow, ACodeIsTypedAtOnceCutToSixAndSentInLowerCase) {
  Game().JoinFromDirectCode();
  RunFrames(2);
  // Typed without pressing the field first, so the window must have taken the focus itself. Six of
  // the eight characters remain.
  Type("AB12CDEF");
  PressKey(Key::Enter);
  Run(1.6);
  EXPECT_THAT(Sent("JoinDirectly"), ElementsAre(Lines{"ab12cd"}));
}

TEST_F(InputWindow, TheMenuFadesOutOnceAndComesBackOnEscape) {
  const Fade& menu = Menu().GetNode().Get<Fade>();
  Game().JoinFromDirectCode();
  Run(0.6);
  // The second call comes when the fade is over. Alpha is read before another frame runs, so a
  // fade started afresh would show here.
  Game().JoinFromDirectCode();
  EXPECT_EQ(menu.Alpha, 0);
  PressKey(Key::Escape);
  Run(0.6);
  EXPECT_EQ(menu.Alpha, 1);
  EXPECT_FALSE(MessageBox::Exists());
}

TEST_F(InputWindow, APasswordFieldSaysThatItTakesDigitsAndKeepsOnlyThem) {
  EnterLobby({Connection::MyAccount});
  const std::function<void()> openers[] = {
      [] { Game().RequestLobbyPassword(VokGame::kJoinPassword, Text("BTN_JOIN")); },
      [] { Game().SetLobbyPassword(); },
  };
  for (const auto& open : openers) {
    open();
    RunFrames(2);
    EXPECT_TRUE(Shows("up to 4 digits")) << testing::PrintToString(Texts());
    // The letters go first and the cut to four follows: "pw12345" becomes "12345", then "1234".
    Type("pw12345");
    EXPECT_EQ(Game().PasswordInputText->Text(), "1234");
    PressKey(Key::Escape);
    Run(0.6);
  }
}

TEST_F(InputWindow, OnlyTheMasterSetsThePin) {
  EnterLobby({Player("bob"), Connection::MyAccount});
  Game().SetLobbyPassword();
  EXPECT_EQ(Alert(), Text("CHANGE_PASS_NO_LEADER"));
  EXPECT_FALSE(Game().PasswordInputWindow->IsActive());
}

}  // namespace
}  // namespace kib
