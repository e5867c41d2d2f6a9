/*
 * Checks what lies over the table during a match: quick chat, typed chat, the chat log with the
 * players' bubbles, the reaction picker, the spectator list and the bar that explains cards. The
 * fixture deals a table before each test, and the overlays are reached through the current
 * GameScene or found on the stage. Players' input is judged by the requests in Sent, the server's
 * side is played with Receive, and the runs between them give fades and closing animations time to
 * finish.
 */
#include <algorithm>

#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "match/game_scene.hpp"
#include "platform/json.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/card_info_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/overlays/playerbarchat.hpp"
#include "table/overlays/whos_watching_dialog.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OverlaysTest : public ClientTest {
 protected:
  void SetUp() override { DealTable(*this); }

  static GameScene& Scene() { return *GameScene::instance; }
};

TEST_F(OverlaysTest, QuickChatSendsThePhraseAsListedAndCloses) {
  Connection::MyAccount->SetProperty("StoreSelected_Mood", "0");
  Scene().FastChatClicked();
  // Replaced before any frame runs, so the window lists this phrase. It is shown in capitals, but
  // sent as it is written here.
  Stage::Find<Playerbarchat>()->ChatMessages = {"Well played"};
  Run(0.5);
  EXPECT_TRUE(Shows("MERRY XMAS!"));
  Press("WELL PLAYED");
  Run(0.5);
  EXPECT_THAT(Sent("GameChat"), ElementsAre(Lines{"Well played"}));
  EXPECT_FALSE(Stage::Find<Playerbarchat>());
}

TEST_F(OverlaysTest, QuickChatOutlivesADragButNotATapBesideIt) {
  Press("QuickChatButton");
  Run(0.5);
  const Node& phrase = Target("SO CLOSE!");
  // Dragging the list by 80 units starts and ends over a phrase, yet it must neither send that
  // phrase nor close the window.
  Drag(phrase, phrase.CanvasPosition() + Vec2{0, 80});
  Run(2);
  ASSERT_TRUE(Stage::Find<Playerbarchat>());

  // A place beside the window: a tap there closes it without sending a phrase.
  MoveTo(Vec2{0, -450});
  Hold();
  Release();
  Run(0.5);
  EXPECT_FALSE(Stage::Find<Playerbarchat>());
  EXPECT_THAT(Sent("GameChat"), IsEmpty());
  EXPECT_THAT(Sent("Place"), IsEmpty());
}

TEST_F(OverlaysTest, TypedChatSendsOneLineAndNeverAnEmptyOne) {
  PressKey(Key{'T'});
  PressKey(Key::Enter);
  Type("take 2");
  // The key event for a digit arrives while the field is in use; it must not set off a reaction,
  // as the empty BarReaction list shows.
  PressKey(Key{'2'});
  PressKey(Key::Enter);
  // Of three Enters, the first met an empty field and this one follows the message already sent,
  // so a single line goes out.
  PressKey(Key::Enter);
  Run(0.5);
  EXPECT_THAT(Sent("CustomChat"), ElementsAre(Lines{"take 2"}));
  EXPECT_THAT(Sent("BarReaction"), IsEmpty());
  EXPECT_FALSE(Scene().CustomChat->IsActive());

  Press("QuickChatButton");
  Press("YOUR OWN WORDS");
  // The way through quick chat leads to the same field, which must be focused and hold nothing of
  // the earlier message.
  EXPECT_TRUE(Scene().CustomChat->MessageInput->IsSelected());
  EXPECT_EQ(Scene().CustomChat->MessageInput->Text(), "");
  PressKey(Key::Escape);
  EXPECT_FALSE(Scene().CustomChat->isOpen);
  // The Escape that closes the chat must not reach the table as well and open the console.
  EXPECT_FALSE(Stage::Find("GameConsole"));
}

TEST_F(OverlaysTest, TypingLeavesTheOwnHandAndTheBarsInSight) {
  PressKey(Key{'T'});
  Run(0.5);
  // Measured after the opening has had half a second to settle, then held against the bars of all
  // seats and the cards of the own hand.
  const Rect typing = Scene().CustomChat->GetNode().CanvasBounds();
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    EXPECT_FALSE(typing.Overlaps(seat->Bar->GetNode().CanvasBounds())) << "bar " << slot;
  }
  for (const auto& card : GameScene::HolderAt(0)->Cards) {
    EXPECT_FALSE(typing.Overlaps(card->GetNode().CanvasBounds())) << card->UID;
  }
}

TEST_F(OverlaysTest, TheFullChatFieldStaysOpen) {
  // In this mode a line goes out as Chat with two more arguments, and the field stays open for the
  // next one instead of closing.
  Scene().CustomChat->Content = "FullChat";
  PressKey(Key{'T'});
  for (const char* line : {"one", "two"}) {
    Type(line);
    PressKey(Key::Enter);
  }
  EXPECT_THAT(Sent("Chat"), ElementsAre(Lines{"one", "0", "0"}, Lines{"two", "0", "0"}));
  EXPECT_TRUE(Scene().CustomChat->isOpen);
}

TEST_F(OverlaysTest, ChatLogShowsALineForAWhileAndAsLongAsItIsPointedAt) {
  InGameChatWindow& log = *Scene().InGameChatWindow;
  Receive("CustomChat", {1, "hello", 5});
  EXPECT_EQ(InGameChatWindow::chatMessages.back().text, "<size=40><b>THEO:</b></size> HELLO");
  Run(2);
  // Caught at half alpha, so the pointer has something to bring back: after ten seconds under it
  // the log is at full alpha.
  EXPECT_NEAR(log.Group->Alpha, 0.5f, 0.01f);

  MoveTo(log.GetNode());
  Run(10);
  EXPECT_NEAR(log.Group->Alpha, 1, 0.01f);
  MoveTo(Vec2{700, 0});
  // Leaving starts the wait over; the log fades out within 5.5 s and is switched off a little
  // later.
  Run(5.5);
  EXPECT_NEAR(log.Group->Alpha, 0, 0.01f);
  Run(1);
  EXPECT_FALSE(log.IsActive());
}

TEST_F(OverlaysTest, ChatLogAndBubblesShowAnotherPlayersTagsAsTyped) {
  constexpr std::string_view kMarkup = "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg";
  // The :D at the end is a smiley. It becomes a sprite, which PlainText leaves out, so the plain
  // line ends in the blank before it.
  Receive("CustomChat", {1, std::string(kMarkup) + " :D", 5});
  Receive("GameChat", {1, std::string(kMarkup), "", 5});
  RunFrames(1);

  // The newest line is the first row.
  const Label& line = *Scene().InGameChatWindow->RowContainer->Child(0).FindBelow<Label>();
  EXPECT_EQ(line.PlainText(), "THEO: " + ToUpper(kMarkup) + " ");
  const auto characters = ParseRichText(line.Text(), line.Style());
  EXPECT_EQ(characters.back().sprite, 0);
  // Had the tags taken effect, some character would be of size 90 or pure red.
  EXPECT_TRUE(std::ranges::none_of(characters, [](const StyledCharacter& character) {
    return character.size == 90 || character.color == Color::Hex(0xff0000);
  }));
  EXPECT_EQ(GameScene::SeatAt(1)->Bar->ChatText->PlainText(), ToUpper(kMarkup));

  // A notice shows a strange tag in a name as typed too; here the name is part of a translated
  // sentence.
  Receive("MasterChanged", {"bo-id", "<b>Bo"});
  RunFrames(1);
  EXPECT_EQ(Scene().InGameChatWindow->RowContainer->Child(0).FindBelow<Label>()->PlainText(),
            ToUpper(Translator::Get("GMINFO_MASTERCHANGED_MESSAGE", "<b>Bo")));

  // The host's seat tag renders in a name that a notice carries, and shows as typed in a line.
  const std::string bot = std::string("Bolt ") + NameTag::kBot;
  Receive("MasterChanged", {"bolt-id", bot});
  // Sent after the notice, so the chat line is row 0 and the notice row 1.
  Receive("CustomChat", {1, bot, 5});
  RunFrames(1);
  EXPECT_EQ(Scene().InGameChatWindow->RowContainer->Child(1).FindBelow<Label>()->PlainText(),
            ToUpper(Translator::Get("GMINFO_MASTERCHANGED_MESSAGE", "Bolt BOT")));
  EXPECT_EQ(Scene().InGameChatWindow->RowContainer->Child(0).FindBelow<Label>()->PlainText(), "THEO: " + ToUpper(bot));
}

TEST_F(OverlaysTest, ChatLogStaysSmallUnderAFlood) {
  InGameChatWindow& log = *Scene().InGameChatWindow;
  // The history is static, so lines from before would count towards its limit.
  InGameChatWindow::ClearHistory();
  for (int line = 1; line <= 30; ++line) log.CreateNotice("line " + std::to_string(line));
  Run(0.5);
  EXPECT_EQ(log.RowContainer->ChildCount(), 4);
  EXPECT_EQ(log.RowContainer->Child(0).FindBelow<Label>()->Text(), "LINE 30");
  // Of 30 lines the log shows the newest four and keeps 26 in its history, 5 to 30. The console's
  // figure still counts all 30.
  EXPECT_EQ(InGameChatWindow::chatMessages.front().text, "LINE 5");

  PressKey(Key::Escape);
  RunUntilShown("MESSAGES SO FAR: 30");
}

TEST_F(OverlaysTest, ReactionPickerSendsAndHides) {
  // The button's number is what gets sent. The second round proves that the picker opens again
  // after hiding, and that 0 is a reaction like the others.
  for (const char* reaction : {"Reaction9", "Reaction0"}) {
    Press("ReactionsButton");
    Run(0.5);
    Press(reaction);
    Run(1);
    EXPECT_FALSE(Scene().ChatReactionDialog->IsActive());
  }
  EXPECT_THAT(Sent("BarReaction"), ElementsAre(Lines{"9"}, Lines{"0"}));
}

TEST_F(OverlaysTest, SpectatorListIsFilledAnewByEachReply) {
  // A flat list in groups of three, led by id and name. The third value of Felix is no number, and
  // he is counted all the same.
  Receive("GetWatchers", {Json::WriteList({"7", "Noor", "999", "8", "Felix", "x"})});
  RunUntilShown("2 PLAYERS");
  // The last group lacks its third value and is dropped, which leaves one player. The rows of the
  // first reply must be gone.
  Receive("GetWatchers", {Json::WriteList({"9", "Aiko", "2", "10", "Cut"})});
  Run(1);
  EXPECT_TRUE(Shows("1 PLAYER"));
  EXPECT_FALSE(Shows("NOOR") || Shows("CUT"));
  EXPECT_NEAR(Scene().WhosWatchingDialog->ContentTransform->Size().y, 197.39f, 0.1f);

  // The row sends the id from its group, not the name it shows.
  Press("AIKO");
  EXPECT_THAT(Sent("ShowSimpleProfile"), ElementsAre(Lines{"9"}));
  PressKey(Key::Escape);
  Run(0.5);
  EXPECT_FALSE(Scene().WhosWatchingDialog->IsActive());
  EXPECT_FALSE(Stage::Find("GameConsole"));
}

TEST_F(OverlaysTest, InfoBarWorksThroughItsQueueAndComesBack) {
  CardInfoBar& bar = *Scene().TutorialBar;
  // The bar splits the text at each | into step rows and sets the leading number apart in its own
  // style. Rows without a step are switched off.
  bar.AddToUnderstand("First", "Card", "1. Lay it.|2. Wait.");
  bar.AddToUnderstand("Second", "Card", "1. Draw.");
  // Second is already waiting, so this adds nothing to the queue: two presses on UNDERSTOOD are
  // enough to empty it.
  bar.AddToUnderstand("Second", "Card", "1. Draw again.");
  EXPECT_EQ(bar.StepRows[1]->Text(), "<color=#ffffff><size=52>2.</size></color> Wait.\n");
  EXPECT_FALSE(bar.StepRows[2]->IsActive());

  Run(1);
  Press("UNDERSTOOD");
  EXPECT_EQ(bar.HeaderCardNameText->Text(), "Second");
  Run(1);
  Press("UNDERSTOOD");
  Run(1);
  EXPECT_EQ(bar.Group->Alpha, 0);
  EXPECT_FALSE(CanPress("UNDERSTOOD"));

  int understood = 0;
  bar.TutorialMode = true;
  bar.AfterUnderstood.Add([&] { ++understood; });
  // A card that was understood before can be queued again. In tutorial mode the press calls the
  // listeners and the bar stays visible instead of fading.
  bar.AddToUnderstand("First", "Card", "1. Lay it.");
  Run(1);
  Press("UNDERSTOOD");
  Run(1);
  EXPECT_EQ(understood, 1);
  EXPECT_EQ(bar.Group->Alpha, 1);
}

}  // namespace
}  // namespace kib
