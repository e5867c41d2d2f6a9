/*
 * Checks the chat in its two views, the full-screen window and the panel of the menu. Hear
 * delivers a serialized line as the server would. Lines wait in a queue while a view is hidden and
 * become rows when it is shown, so tests run frames before they read rows. Row names carry the
 * line's id and writer, by which order, deletion and muting are checked. Other tests cover
 * wording, colours, links and who may write or give orders.
 */
#include <cmath>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_input.hpp"
#include "model/chat_record.hpp"
#include "services/extensions.hpp"
#include "social/chat/chat_queue.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/menu_chat_item.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/chat/phone_chat_item.hpp"
#include "tests/harness/drawn_inks.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Chat : public MenuController {
 protected:
  static PhoneChat& Phone() { return *Game().phoneChatMenu; }
  static MenuChat& Panel() { return *Game().chatMenu; }

  static ChatRecord Line(int id, std::string message = "hello", int writer = 7) {
    ChatRecord record;
    record.ID = std::to_string(id);
    record.PlayerDBID = writer;
    record.PlayerID = "bob-id";
    record.NickName = "Bob";
    record.Badge = -1;
    record.Message = std::move(message);
    return record;
  }
  static ChatRecord Pinned(int id) {
    ChatRecord record = Line(id);
    record.Pinned = true;
    return record;
  }
  static ChatRecord SystemLine(std::string message) {
    ChatRecord record = Line(0, std::move(message));
    // This id marks a line as the system's, whose text keeps its case and may hold a %KEY% to
    // translate.
    record.PlayerID = "%NOTITLE";
    return record;
  }

  void Hear(const ChatRecord& record, bool lobbyOnly = false) { Receive("Chat", {record.Serialize(), lobbyOnly}); }
  void OpenPhone() {
    Press("PhoneMainButtons/Chat");
    Run(0.5);
  }

  /// From the top.
  static Lines RowNames(const ChatFeed& view) {
    Lines names;
    for (const Node* row : view.ChatContainer->Children()) names.push_back(row->Name());
    return names;
  }
  template <class Row>
  static Row& Newest(const ChatFeed& view) {
    // Newest by creation, not by place, since a pinned row can lie above a newer one.
    return view.CreatedRows.back().node->Get<Row>();
  }
};

TEST(ChatText, LongerEmoticonsWinAndCaseMatters) {
  // With the shorter emoticon tried first, <33 would come out as <3 and a stray 3. Case counts, so
  // :d stays text while :D turns into a sprite.
  const std::pair<const char*, const char*> cases[] = {
      {":D :d", "<sprite=0> :d"},
      {"<33 <3", "<sprite=10> <sprite=29>"},
      {":ll :l", "<sprite=24> <sprite=2>"},
      {"o:) l:) :)", "<sprite=25> <sprite=26> <sprite=18>"},
      {":OO :O X-X", "<sprite=21> <sprite=6> X-X"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(MenuChat::EmojiGenerator(text), expected);
}

TEST(ChatQueue, AViewThatIsNeverShownKeepsOneOfEachStepBehindTheLinesItCanShow) {
  ChatQueue queue(3);
  std::vector<std::string> ran;
  for (int round = 0; round < 200; ++round) {
    const std::string id = std::to_string(round);
    // The step takes its own copy of id, since it runs after the loop has ended.
    queue.Push({.id = id}, [&ran, id] { ran.push_back(id); });
    queue.Push("StopLoading", [&ran] { ran.push_back("stop"); });
  }
  // Three lines and one StopLoading: a named step replaces its earlier self, and a line beyond the
  // limit pushes out the oldest. The unread count still takes in all 200.
  EXPECT_EQ(queue.Size(), 4);
  EXPECT_EQ(queue.UnreadLines(), 200);

  while (queue.RunNext()) continue;
  EXPECT_THAT(ran, ElementsAre("197", "198", "199", "stop"));
  EXPECT_EQ(queue.UnreadLines(), 0);
}

TEST_F(Chat, OnlyTheFirstLinkCountsAndOnlyOnAWhitelistedHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"see https://maker.example/news now", "https://maker.example/news"},
      {"https://maker.example, really", "https://maker.example,"},
      {"http://evil.example https://maker.example?a", "https://maker.example?a"},
      {"https://evil.example https://maker.example", ""},
      {"https://maker.example.evil.example", ""},
      {"https://maker.example@evil.example", ""},
      {"https://maker.example:x@evil.example", ""},
      {"https://maker.examples", ""},
      {"no link", ""},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(MenuChat::GetFamilyAddress(text).value_or(""), link) << text;
}

TEST_F(Chat, AClosedWindowCountsEveryLineButKeepsOnlyWhatItCanShow) {
  Hear(Pinned(100));
  for (int id = 1; id <= 30; ++id) Hear(Line(id));
  Hear(Line(50), true);
  Run(1.1);
  // 1 pinned, 30 plain and 1 lobby line make 32, although the queue has already dropped the oldest
  // plain ones.
  EXPECT_EQ(Phone().MessageCounterText->Text(), "32");
  EXPECT_LE(Phone().actions.Size(), PhoneChat::kRowLimit + 1);

  OpenPhone();
  const Lines rows = RowNames(Phone());
  ASSERT_EQ(rows.size(), PhoneChat::kRowLimit);
  EXPECT_EQ(rows[0], "Message_100[7]");
  EXPECT_EQ(rows[1], "Message_30[7]");
  EXPECT_EQ(rows.back(), "Message_12[7]");
  EXPECT_EQ(Phone().GetUnreadMessagesInTotal(), 1);

  Press("SwitchChat");
  Run(1.1);
  EXPECT_EQ(RowNames(Phone())[1], "Message_50[7]");
  EXPECT_EQ(RowNames(Phone())[2], "Message_-1[-1]");
  EXPECT_FALSE(Phone().SwitcherMessageCounterText->IsRunning());
}

TEST_F(Chat, AWindowWithoutRowsSaysThatNothingWasSaid) {
  OpenPhone();
  EXPECT_TRUE(Shows("All quiet for now"));
  Hear(Line(1));
  RunFrames(1);
  EXPECT_FALSE(Shows("All quiet for now"));
  Receive("MessageDeleted", {"1"});
  RunFrames(1);
  EXPECT_TRUE(Shows("All quiet for now"));
}

TEST_F(Chat, DeletingAndMutingMatchExactlyAndReachWaitingLines) {
  OpenPhone();
  for (const ChatRecord& record : {Pinned(1), Line(12), Line(13, "rude", 77)}) Hear(record);
  Hear(Line(14, "rude", 77), true);
  Hear(Line(15), true);

  Receive("MessageDeleted", {"1"});
  Receive("MessageDeleted", {"15"});
  Phone().DeleteAllMessagesFromPlayer(77);
  Connection::MyAccount->MutePlayer(77, true);
  Hear(Line(16, "still rude", 77));
  Hear(Line(17));
  EXPECT_THAT(RowNames(Phone()), ElementsAre("Message_17[7]", "Message_12[7]"));
  EXPECT_EQ(Phone().GetUnreadMessagesInTotal(), 0);
  EXPECT_EQ(Panel().Messages, 6);
}

TEST_F(Chat, TheViewsWordLinesInTheirOwnWays) {
  Panel().SetActive(true);
  OpenPhone();
  const std::string left = Translator::Get("LOBBY_PROP_PLAYER_LEFT", "Ann");
  const std::string created = Translator::Get("LOBBY_PROP_CREATED");
  // The panel leaves emoticons as typed and drops a link, while the window draws the emoticon and
  // keeps the link. The sprite tag stays in lower case, so the text is put into upper case before
  // the tag goes in. A name travels in Base64, which has no comma that could be taken for the
  // separator.
  const struct {
    ChatRecord record;
    std::string panel, phone;
  } cases[] = {
      {Line(1, "hi :o"), "HI :O", "HI <sprite=6>"},
      {Line(2, "see https://maker.example"), "SEE ", "SEE HTTPS://MAKER.EXAMPLE"},
      {SystemLine("%LEFT%," + Extensions::ToBase64("Ann")), left, left + "."},
      {SystemLine("%CREATED%"), created + "!", created},
      {SystemLine("Back soon"), "Back soon", "Back soon"},
  };
  for (const auto& [record, panel, phone] : cases) {
    Hear(record);
    RunFrames(2);
    EXPECT_EQ(Newest<MenuChatItem>(Panel()).MessageText->Text(), panel);
    EXPECT_EQ(Newest<PhoneChatItem>(Phone()).MessageText->Text(), "<color=#ffffff99>" + phone + "</color>");
  }
}

TEST_F(Chat, AnotherPlayersTagsShowAsTypedWhileMentionsAndEmoticonsRender) {
  constexpr std::string_view kMarkup = "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg";
  Panel().SetActive(true);
  OpenPhone();
  ChatRecord record = Line(1, std::string(kMarkup) + " :o");
  record.NickName = "<color=red>Bob</color>";
  Hear(record);
  RunFrames(2);
  const PhoneChatItem& marked = Newest<PhoneChatItem>(Phone());
  Hear(Line(2, "<color=black>Ann, </color><b>hi</b> <3"));
  RunFrames(2);
  const PhoneChatItem& mention = Newest<PhoneChatItem>(Phone());
  EXPECT_EQ(marked.MessageText->PlainText(), ToUpper(kMarkup) + " ");
  EXPECT_THAT(marked.NickNameText->PlainText(), testing::StartsWith("<COLOR=RED>BOB</COLOR>"));
  EXPECT_EQ(Newest<MenuChatItem>(Panel()).MessageText->PlainText(), "ANN, <B>HI</B> <3");

  const auto shown = [](const Label& label) { return ParseRichText(label.Text(), label.Style()); };
  for (const StyledCharacter& character : shown(*marked.MessageText)) {
    EXPECT_EQ(character.size, marked.MessageText->Style().size);
    EXPECT_NE(character.color, Color::Hex(0xff0000));
  }
  EXPECT_EQ(shown(*marked.MessageText).back().sprite, 6);
  const auto mentioned = shown(*mention.MessageText);
  EXPECT_EQ(mentioned.front().color, Color::Hex(0x000000));
  EXPECT_EQ(mentioned.back().sprite, 29);
  // Characters 0 to 4 are the mention and 5 is the typed <, so 6 is the B of a tag that must show
  // as text and make nothing bold.
  EXPECT_FALSE(mentioned.at(6).bold);
}

TEST_F(Chat, EveryStyleDrawsTheColoursThatItIsBoughtFor) {
  Panel().SetActive(true);
  OpenPhone();
  // The window draws a line in the name's colour at 0x99, and a white style white on its own dark ground.
  const struct {
    int style;
    const char *window, *name, *line;
  } cases[] = {
      {0, "#FFFFFF", "#717171", "#9A9A9A"},  {1, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {2, "#FFFFFF", "#FFFFFF", "#FFFFFF"},  {3, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {4, "#FFFFFF", "#FFFFFF", "#FFFFFF"},  {6, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {7, "#FFFFFF", "#FFFFFF", "#FFFFFF"},  {8, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {9, "#FFFFFF", "#FFFFFF", "#FFFFFF"},  {10, "#717171", "#717171", "#9A9A9A"},
      {11, "#FFFFFF", "#FFFFFF", "#FFFFFF"}, {12, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {13, "#FFFFFF", "#FFFFFF", "#FFFFFF"}, {14, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {15, "#FFFFFF", "#FFFFFF", "#FFFFFF"}, {16, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {17, "#717171", "#717171", "#9A9A9A"}, {18, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
      {19, "#FFFFFF", "#FFFFFF", "#FFFFFF"},
  };
  // A style added to the catalogue fails here until the table has its colours.
  ASSERT_EQ(std::size(cases), Props::ChatBarStyles.size());
  for (const auto& [style, window, name, line] : cases) {
    ChatRecord record = Line(style);
    record.Style = style;
    record.CreatedTime = VokGame::CurrentServerTime().AddSeconds(-42);
    Hear(record);
    RunFrames(2);
    const std::string styleName = Props::GetChatBarStyle(style).Name;
    const PhoneChatItem& inWindow = Newest<PhoneChatItem>(Phone());
    const MenuChatItem& onPanel = Newest<MenuChatItem>(Panel());
    EXPECT_THAT(DrawnInks(*inWindow.NickNameText), ElementsAre(window + "FF"s, "#FFFFFF50")) << styleName;
    EXPECT_THAT(DrawnInks(*inWindow.MessageText), ElementsAre(window + "99"s)) << styleName;
    EXPECT_THAT(DrawnInks(*onPanel.NameText), ElementsAre(name + "FF"s)) << styleName;
    EXPECT_THAT(DrawnInks(*onPanel.MessageText), ElementsAre(line + "FF"s)) << styleName;
  }
}

TEST_F(Chat, AWindowRowsFlagStandsOutWhereItLies) {
  // Relative luminance as in WCAG, with the 0.05 of the contrast formula already added, so that
  // two results can simply be divided.
  const auto luminance = [](Color color) {
    const auto linear = [](float value) {
      return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
  };
  OpenPhone();
  // White on pale turquoise, on a gradient that ends in light grey, and on dark blue.
  for (const int style : {9, 18, 12}) {
    ChatRecord record = Pinned(style);
    record.Style = style;
    Hear(record);
    RunFrames(2);
    const Color flag = Newest<PhoneChatItem>(Phone()).PinnedIcon->Get<Graphic>().GetColor();
    const std::string background = Props::GetChatBarStyle(style).BackgroundColor;
    // Takes the colour after the slash, where a gradient ends. Without a slash find gives npos,
    // and npos + 1 wraps to 0, so the whole text is used.
    const Color underFlag = Extensions::ToColor(background.substr(background.find('/') + 1));
    const float contrast = luminance(flag) / luminance(underFlag);
    // Either colour may be the lighter one, so the ratio is also tried upside down. 4.5 is the
    // WCAG minimum for normal text.
    EXPECT_GE(std::max(contrast, 1 / contrast), 4.5f) << style;
  }
}

TEST_F(Chat, LinkButtonsJoinByTheCodeOrOpenTheBrowser) {
  OpenPhone();
  Hear(Line(1, "come " + Config().webHost + "/invite/AB12&i=5"));
  Press(Text("BTN_JOIN"));
  EXPECT_THAT(Sent("JoinDirectly"), ElementsAre(ElementsAre("AB12")));

  Hear(Line(2, "https://maker.example/news"));
  Press(Text("BTN_VISIT"));
  // The row shows the line in capitals, but the address opens as it was typed.
  EXPECT_THAT(platform.fakeDevice.openedAddresses, ElementsAre("https://maker.example/news"));
}

TEST_F(Chat, TheKeyboardSendsToTheCurrentModeAndEscapeClosesTheWindow) {
  OpenPhone();
  Press("SwitchChat");
  Press("Write");
  Run(0.5);
  Type("good game");
  platform.keyboard.Done();
  RunFrames(2);
  // The final 1 belongs to the switched mode. Without the switch a line ends in 0.
  EXPECT_THAT(Sent("Chat"), ElementsAre(ElementsAre("good game", "0", "0", "1")));

  Receive("ChatSpam", {"Same"});
  EXPECT_EQ(TakeBox(), Text("CHAT_SAME_MSG"));
  PressKey(Key::Escape);
  RunUntil([] { return !Phone().IsActive(); });
}

TEST_F(Chat, NewAndBannedPlayersCannotWrite) {
  const auto reopen = [](const char* property, const std::string& value) {
    Connection::MyAccount->SetProperty(property, value);
    Phone().SetActive(false);
    Game().FullScreenChatClicked();
  };
  reopen("XP", "950");
  // 950 points are just enough, and a ban date that cannot be read counts as no ban.
  reopen("ChatBanned", "not a date");
  EXPECT_TRUE(Phone().SendButton->IsActive());

  // The date lies far ahead, so the ban is still running whenever the test is. 17:05 is shown on a
  // twelve-hour clock.
  reopen("ChatBanned", std::to_string(Moment::FromDate(2999, 3, 4, 17, 5).Ticks()));
  EXPECT_FALSE(Phone().SendButton->IsActive());
  EXPECT_THAT(Phone().BannedUntilText->Text(), HasSubstr("03/04/2999 5:05 PM"));
  EXPECT_FALSE(Phone().TempLockedObject->IsActive());

  reopen("XP", "949");
  Run(0.5);
  Press("Locked");
  EXPECT_THAT(TakeBox(), HasSubstr(Text("LOW_LEVEL_TO_CHAT")));
}

TEST_F(Chat, ThePanelSendsMentionsAndAnAdministratorsOrders) {
  Connection::IsAdmin = true;
  Settings().SetString("AdminPass", "sesame");
  Menu().PhoneMain->SetActive(false);
  Panel().SetActive(true);
  Hear(Line(5));
  Run(1);

  Press("Mention");
  Type("hi");
  PressKey(Key::Enter);
  EXPECT_THAT(Sent("Chat"), ElementsAre(ElementsAre("<color=black>Bob, </color>hi", "0", "sesame", "0")));

  ClearSent();
  // With this mention set the send is held back: the typed x stays in the field and nothing goes
  // out.
  Game().ChatMention("gamewinevent");
  Press("ChatInput");
  Type("x");
  Press("Send");
  EXPECT_EQ(Panel().chatTextInput->Text(), "x");
  EXPECT_THAT(Sent("Chat"), IsEmpty());

  Press("Delete");
  Press("Manage");
  EXPECT_THAT(Sent("DeleteChatMessage"), ElementsAre(ElementsAre(Extensions::ToBase64("5"), "sesame")));
  EXPECT_THAT(Sent("ManagePlayer"), ElementsAre(ElementsAre("bob-id", "sesame")));
}

TEST_F(Chat, APanelFullOfPinnedRowsDropsTheOldest) {
  Panel().SetActive(true);
  for (int id = 1; id <= MenuChat::kRowLimit + 1; ++id) Hear(Pinned(id));
  Hear(Line(99));
  RunFrames(2);
  const Lines rows = RowNames(Panel());
  ASSERT_EQ(rows.size(), MenuChat::kRowLimit);
  EXPECT_EQ(rows.front(), "Message_18[7]");
  EXPECT_EQ(rows.back(), "Message_99[7]");
}

}  // namespace
}  // namespace kib
