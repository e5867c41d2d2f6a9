/*
 * Drives the private message window as a player would: the fixture serializes letters, delivers
 * them as the host's "MyMessages" message and opens the window with a press. The tests then read
 * its rows, boxes and reading page, and compare the commands that went out. Receive plays the
 * host's side, so whatever changes without it was done by the client alone. The inbox and the
 * receiver's id are static and outlast the window, which is why closing it is tested too.
 */
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "services/translator.hpp"
#include "social/messages/private_message_row.hpp"
#include "social/messages/private_messages_window.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PrivateMessages : public MenuController {
 protected:
  enum Direction { kReceived, kSent };
  // Minutes from creation to being seen. With -1 the letter is seen at 13:44 but created at 13:45,
  // and a seen time before the creation marks it as unread; 0 already counts as read.
  static constexpr int kUnseen = -1;

  // Looked up anew on each call, because a test may close the window or open it later.
  static PrivateMessagesWindow& Window() { return *Ref(Stage::Find<PrivateMessagesWindow>()); }

  /// Its text is its id.
  static std::string Letter(int id, Direction direction, int seenAfterMinutes) {
    const std::string text = std::to_string(id);
    // The player is Ann, so a received letter is the same letter with the two parties swapped.
    const auto letter = direction == kSent ? PrivateMessage::CreateNew("ann-1001", "Ann", 1, "bob-id", "Bob", 2, text)
                                           : PrivateMessage::CreateNew("bob-id", "Bob", 2, "ann-1001", "Ann", 1, text);
    letter->Id = id;
    letter->CreatedTime = Moment::FromDate(2020, 6, 15, 13, 45);
    letter->SeenTime = letter->CreatedTime.AddMinutes(seenAfterMinutes);
    return letter->Serialize();
  }

  void OpenWith(const Lines& letters) {
    // An empty inbox travels as "-1" with a count of 0, not as an encoded empty list.
    Receive("MyMessages", {letters.empty() ? "-1" : Extensions::ToBase64(letters), letters.size()});
    Press("PhoneMainButtons/Messages");
    Run(0.6);
  }

  // Texts in row order. As each text is the letter's id, a test can compare the order directly;
  // empty places among the rows are skipped.
  static Lines Listed() {
    Lines texts;
    for (const auto& row : Window().CreatedRows) {
      if (row) texts.push_back(row->Caption->Text());
    }
    return texts;
  }
};

// Letter 4 is the only one both received and unread, so it leads; the others follow in reverse
// order of delivery.
TEST_F(PrivateMessages, NewOnesComeFirstAndAreReportedSeenOnce) {
  Translator::Texts["PM_FROM"] = "From";
  Translator::Texts["PM_TO"] = "To";
  OpenWith({Letter(1, kSent, kUnseen), Letter(2, kSent, 5), Letter(3, kReceived, 0), Letter(4, kReceived, kUnseen)});
  EXPECT_THAT(Listed(), ElementsAre("4", "3", "2", "1"));
  EXPECT_EQ(Window().CreatedRows.at(0)->SenderText->Text(), "FROM BOB");
  EXPECT_EQ(Window().CreatedRows.at(3)->SenderText->Text(), "TO BOB");
  EXPECT_TRUE(Menu().MyMessagesCounter->IsActive());

  // Opens letters 4, 4, 3 and 1. Only the first press may report anything: 4 is read by the
  // second, 3 was seen before, and 1 is the player's own letter, which only Bob can see.
  for (const int row : {0, 0, 1, 3}) {
    Press(Window().CreatedRows.at(row)->GetNode());
    EXPECT_TRUE(Shows("Monday, 15 June 2020 13:45"));
    PressKey(Key::Escape);
    RunFrames(2);
  }
  // Letter 1 was opened last and Bob has not seen it, so the reading page still carries that
  // remark.
  EXPECT_THAT(Window().MC_SenderData->Text(), HasSubstr(Text("PM_NOT_SEEN_YET")));
  EXPECT_THAT(Sent("SeenPrivateMessage"), ElementsAre(ElementsAre("4")));
  EXPECT_FALSE(Menu().MyMessagesCounter->IsActive());
}

TEST_F(PrivateMessages, AMessageAnsweredFromItsRowCountsAsRead) {
  // Letter 2 was delivered last, yet row 0 is letter 1, because unread received letters go first.
  OpenWith({Letter(1, kReceived, kUnseen), Letter(2, kSent, kUnseen)});
  EXPECT_TRUE(Menu().MyMessagesCounter->IsActive());
  Press(Window().CreatedRows.at(0)->ReplyButton->GetNode());
  EXPECT_THAT(Sent("SeenPrivateMessage"), ElementsAre(ElementsAre("1")));
  EXPECT_FALSE(Menu().MyMessagesCounter->IsActive());

  PressKey(Key::Escape);
  RunFrames(2);
  EXPECT_FALSE(Window().CreatedRows.at(0)->NewMark->IsActive());
  Press(Window().CreatedRows.at(0)->ReplyButton->GetNode());
  // Sent keeps earlier commands, so a size of 1 means that the second reply reported nothing.
  EXPECT_EQ(Sent("SeenPrivateMessage").size(), 1);
}

TEST_F(PrivateMessages, DatesNameTheDayAndMonthAlikeInAnyLanguage) {
  SpeakAnotherLanguage();
  OpenWith({Letter(1, kReceived, 5)});
  Press(Window().CreatedRows.at(0)->GetNode());
  EXPECT_THAT(Window().MC_SenderData->Text(), HasSubstr("MONDAY, 15 JUNE 2020 13:45"));
}

// The alignment tag is dropped, while a typed bold tag stays visible as plain characters instead
// of styling the text.
TEST_F(PrivateMessages, CentringIsLeftOutOfTheRowAndTheReadingPageWhileATypedTagShows) {
  const auto letter = PrivateMessage::CreateNew("bob-id", "Bob", 2, "ann-1001", "Ann", 1,
                                                "<align=center>Cup on Saturday</align> at <b>8</b>");
  letter->Id = 7;
  OpenWith({letter->Serialize()});
  EXPECT_FALSE(Shows("align"));
  EXPECT_TRUE(Shows("Cup on Saturday at <b>8</b>"));

  Press(Window().CreatedRows.at(0)->GetNode());
  ASSERT_TRUE(Window().MessagePage->IsActiveInScene());
  EXPECT_FALSE(Shows("align"));
  EXPECT_TRUE(Shows("Cup on Saturday at <b>8</b>"));
}

TEST_F(PrivateMessages, AReplyIsSentWithoutLineBreaksAndListedWhenConfirmed) {
  OpenWith({Letter(1, kReceived, 5)});
  Press(Window().CreatedRows[0]->ReplyButton->GetNode());
  Press("Field");
  Type("a");
  PressKey(Key::Enter);
  Press(Text("BTN_SEND"));
  EXPECT_THAT(TakeBox(), HasSubstr(Text("PM_ERR_TOO_SHORT")));

  Window().NewMessageInputField->Focus();
  RunFrames(1);
  // The field now holds "a", a line break and "b :D:P". Backspace takes away the whole ":P", the
  // break is dropped, and ":D" leaves as a sprite tag, which gives "ab <sprite=0>".
  Type("b :D:P");
  PressKey(Key::Backspace);
  EXPECT_FALSE(Shows("sprite"));
  Press(Text("BTN_SEND"));
  EXPECT_THAT(Sent("WritePrivateMessage"), ElementsAre(ElementsAre("bob-id", "ab <sprite=0>")));
  Receive("PrivateMessageSent", {Letter(2, kSent, kUnseen)});
  EXPECT_THAT(Listed(), ElementsAre("1", "2"));

  PressKey(Key::Escape);
  // The receiver is static, so it has to be cleared on closing or the next window would start with
  // Bob.
  EXPECT_FALSE(PrivateMessagesWindow::ReceiverID);
  RunUntil([] { return !Stage::Find<PrivateMessagesWindow>(); });
}

TEST_F(PrivateMessages, DeletingAsksFirst) {
  OpenWith({Letter(1, kSent, kUnseen)});
  Press("Delete");
  // Deleting an own letter that is still unseen brings up a warning first, and no command goes out
  // before the answer.
  EXPECT_THAT(TakeBox(), HasSubstr(Text("PM_HE_DIDNT_SEE_YET")));
  EXPECT_THAT(Sent("DeletePrivateMessage"), IsEmpty());

  Press(Window().CreatedRows[0]->GetNode());
  Press("MessageOptions");
  Run(0.5);
  Press(Text("BTN_DELETE"));
  Press(Text("BTN_YES"));
  EXPECT_THAT(Sent("DeletePrivateMessage"), ElementsAre(ElementsAre("1")));
  // No host message came in between, so the client removed the letter itself.
  EXPECT_THAT(*Connection::Inbox, IsEmpty());
  EXPECT_TRUE(Shows(Text("PM_NO_MSGS_CAPTION")));
}

TEST_F(PrivateMessages, AnInboxThatIsNotLoadedOrIsFullSaysSo) {
  // A receiver is set but no inbox has arrived, so a box appears instead of the window.
  PrivateMessagesWindow::ReceiverID = "bob-id";
  Connection::OpenMyMessagesCanvas();
  Run(0.5);
  EXPECT_EQ(TakeBox(), Text("PM_NOT_LOADED_YET"));
  EXPECT_FALSE(Stage::Find<PrivateMessagesWindow>());

  OpenWith(Lines(50, Letter(1, kReceived, kUnseen)));
  EXPECT_EQ(TakeBox(), Text("PM_FULL_INBOX"));
  // With 50 rows only those near the view carry their real content; the last one shows the
  // substitute.
  EXPECT_TRUE(Window().CreatedRows.front()->MainContentTransform->IsActive());
  EXPECT_TRUE(Window().CreatedRows.back()->FakeContentTransform->IsActive());

  Receive("MyMessages", {"-1", 0});
  EXPECT_FALSE(Menu().MyMessagesCounter->IsActive());
}

}  // namespace
}  // namespace kib
