/*
 * Registers named gallery scenes for public chat, lobby chat and private messages. Each scene
 * brings up the menu through StartAtMenu, then opens a view and feeds it data, mostly as "Chat"
 * messages that carry a serialized ChatRecord. Hear turns short samples into such messages,
 * LinesInEveryStyle skips the messages and builds lines for painting rows directly, and OpenInbox
 * fills the static Connection::Inbox. Order matters inside a set-up, because some scenes receive
 * their data before the view opens and others while it is already open.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/chat_record.hpp"
#include "model/value_packs.hpp"
#include "services/translator.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/menu_chat_item.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/chat/phone_chat_item.hpp"
#include "social/messages/private_messages_window.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// Samples are written positionally, so the field order is part of every sample below: swapping
// style and badge would still compile and would change them. Trailing fields may be left out, but
// a sample that sets pinned must spell out the badge too, as the "KIB! Team" line does with -1.
struct Sample {
  /// Empty for a system line.
  std::string name;
  std::string message;
  int style = 0;
  int badge = -1;
  bool pinned = false;
};

// Delivers the samples one by one, in order, as if they had come in over the connection. The count
// starts afresh on each call, so a second call in one scene hands out the IDs from "1" again.
void Hear(Harness& game, const std::vector<Sample>& samples) {
  int count = 0;
  for (const Sample& sample : samples) {
    ChatRecord record;
    record.ID = std::to_string(++count);
    // A system line is recognised by this sender ID, the same one LinesInEveryStyle uses for most
    // of its news; NickName stays empty for it.
    record.PlayerID = sample.name.empty() ? "%NOTITLE" : sample.name;
    record.NickName = sample.name;
    record.Avatar = count * 3;
    record.Message = sample.message;
    record.Style = sample.style;
    record.Badge = sample.badge;
    record.Pinned = sample.pinned;
    record.GM = sample.pinned ? "1" : "0";
    // Lines lie 47 seconds apart and start in the past: the first gets 47 - 400 = -353 seconds,
    // the fifth 235 - 400 = -165. A ninth line would get 423 - 400 = 23 and so be dated in the
    // future.
    record.CreatedTime = VokGame::CurrentServerTime().AddSeconds(count * 47 - 400);
    game.Receive("Chat", {record.Serialize(), false});
  }
}

// Starts the menu itself, so a scene calls this in place of StartAtMenu and opens its chat view
// afterwards.
void HearPublicChat(Harness& game) {
  StartAtMenu(game);
  Hear(game, {{"KIB! Team", "Double experience all weekend. Have fun!", 19, -1, true},
              {"Tomas", "That last bomb card was cruel ;(", 9},
              {"Yuki", "Good game everyone :D", 4, 2},
              {"Noor", "Two seats left! " + Config().webHost + "/invite/K7Q2&i=12", 11},
              {"Mila", "Anyone up for a quick round? <3"}});
}

// The lines arrive before the click, so the window opens on chat that was received while it was
// closed.
const GalleryEntry kWindow("social-chat", [](Harness& game) {
  HearPublicChat(game);
  VokGame::instance->FullScreenChatClicked();
});

const GalleryEntry kEmptyChat("social-chat-empty", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->FullScreenChatClicked();
});

// Here the chat is open before anything arrives. Five lines come in first, then "SwitchChat" is
// pressed and one more line is received after the switch.
const GalleryEntry kLobby(
    "social-chat-lobby-locked",
    [](Harness& game) {
      StartAtMenu(game);
      // Set before the click, so that the value is in place when the chat opens. Account
      // properties are text, hence "300" in quotes.
      Connection::MyAccount->SetProperty("XP", "300");
      VokGame::instance->FullScreenChatClicked();
      // System texts start with a %TOKEN% and list their arguments after commas. Player names go
      // in as Base64, whose alphabet has no comma, so a name cannot be split by the separator.
      Hear(game, {{"", "%CREATED%"},
                  {"", "%JOINED%," + Extensions::ToBase64("Mila")},
                  {"Mila", "Can we play with seven cards?", 10},
                  {"", "%PROPCHANGE%,MaxCards,7"},
                  {"Tomas", "Merry matches!", 18}});
      game.Press("SwitchChat");
      Hear(game, {{"Yuki", "Hello?"}});
    },
    1.5);

// A message with markup typed into it, shared by the public chat, lobby chat and private message
// scenes so that the three can be compared on the same text.
constexpr char kTypedTags[] = "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg";

// Besides the shared text, this puts markup into a nickname and into the start of a message, where
// a coloured "Tomas, " imitates an addressed name.
const GalleryEntry kPublicTypedTags("social-chat-typed-tags", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->FullScreenChatClicked();
  Hear(game, {{"Tomas", kTypedTags, 9},
              {"<color=red>Noor</color>", "<b>gg</b> :D", 11},
              {"Mila", "<color=black>Tomas, </color>nice try <3"}});
});

const GalleryEntry kLobbyTypedTags("social-chat-lobby-typed-tags", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->FullScreenChatClicked();
  game.Press("SwitchChat");
  // Built by hand because Hear sends false as the second value of the payload, and this scene
  // sends true. Fields not set here keep the defaults of ChatRecord.
  ChatRecord record;
  record.ID = "1";
  record.PlayerID = record.NickName = "Tomas";
  record.Message = kTypedTags;
  record.Badge = -1;
  game.Receive("Chat", {record.Serialize(), true});
});

// Shows the chat panel by switching its node on directly, with no click. PhoneMain is hidden
// first, and StopLoading is called once the panel is active.
const GalleryEntry kPanel(
    "social-chat-panel",
    [](Harness& game) {
      HearPublicChat(game);
      Hear(game, {{"", "%JOINED%," + Extensions::ToBase64("Mila")}});
      VokGame::instance->mainMenu->PhoneMain->SetActive(false);
      MenuChat& chat = *VokGame::instance->chatMenu;
      chat.SetActive(true);
      chat.StopLoading();
    },
    3);

// Returns one player line for each entry of Props::ChatBarStyles, followed by five news lines.
// Lines whose style index divides by three (0, 3, 6 and so on) are pinned, so both looks appear
// among the styles.
std::vector<ChatLine> LinesInEveryStyle() {
  std::vector<ChatLine> lines;
  for (const ChatBarStyle& style : Props::ChatBarStyles) {
    lines.push_back({.nickName = style.Name,
                     .message = "<color=black>Ann, </color>good game!",
                     .messageTime = VokGame::CurrentServerTime().AddSeconds(-42),
                     .pinned = style.Index % 3 == 0,
                     .style = style});
  }
  // The kind goes into playerId, and nickName and messageTime keep their defaults. Without a third
  // argument the line uses style 0.
  const auto news = [&lines](const char* kind, const std::string& message, int style = 0) {
    lines.push_back({.playerId = kind, .message = message, .style = Props::GetChatBarStyle(style)});
  };
  news("%NOTITLE", "%JOINED%," + Extensions::ToBase64("Mila"));
  news("%NOTITLE", "%LEFT%," + Extensions::ToBase64("Mila"));
  news("%NOTITLE", "%CREATED%");
  news("%NOTITLECOLOR", "A tournament begins!");
  // The inner text is translated first and then passed as the argument of the outer one.
  news("%NOTITLE", Translator::Get("CHAT_SWITCHED_TO", Translator::Get("CHAT_LOBBY_CHAT")), 17);
  return lines;
}

/// The window's rows on the left, the panel's on the right.
const GalleryEntry kStyles("social-chat-styles", [](Harness& game) {
  constexpr std::size_t kRowsInAColumn = 8;
  StartAtMenu(game);
  Node& sheet = kit::Add(Stage::Get("Canvas"), kit::Row({}).Background(Palette::Panel).Gap(Metrics::SmallGap).Fill());
  const auto addColumns = [&sheet](float width, const auto& addRow) {
    const std::vector<ChatLine> lines = LinesInEveryStyle();
    Node* column = nullptr;
    for (std::size_t index = 0; index < lines.size(); ++index) {
      // Index 0 satisfies this test, so column is set before addRow dereferences it. Index 8
      // starts the second column, index 16 the third.
      if (index % kRowsInAColumn == 0) column = &kit::Add(sheet, kit::Column({}).Gap(Metrics::SmallGap).Width(width));
      addRow(*column, lines[index]);
    }
  };
  addColumns(400, [](Node& column, const ChatLine& line) {
    VokGame::instance->phoneChatMenu->ChatItemPrefab.Instantiate<PhoneChatItem>(column).Paint(line);
  });
  addColumns(224, [](Node& column, const ChatLine& line) {
    const MenuChat& panel = *VokGame::instance->chatMenu;
    panel.chatItem.Instantiate<MenuChatItem>(column).Paint(line, panel.LobbyFilterColors[0]);
  });
});

// Fills the inbox before the Messages button is pressed, so the window opens with the
// conversations in place. kReading and kWriting build on it.
void OpenInbox(Harness& game) {
  StartAtMenu(game);
  // These two helpers differ in direction: "from" makes Ann the receiver, "to" makes her the
  // sender. The other person's name doubles as their ID.
  const auto from = [](const char* name, int avatar, const char* text) {
    return PrivateMessage::CreateNew(name, name, avatar, "ann-1001", "Ann", 1, text);
  };
  const auto to = [](const char* name, const char* text) {
    return PrivateMessage::CreateNew("ann-1001", "Ann", 1, name, name, 0, text);
  };
  Connection::Inbox = {
      from("Mila", 5,
           "That was a great match <sprite=0> I never saw the swap coming. Shall we try the tournament together on "
           "Saturday? Tomas and Yuki are in too."),
      from("Tomas", 9, "One more round tonight?"), to("Yuki", "Thanks for the invitation!"),
      to("Noor", "Well played <sprite=28>")};
  // Marks the messages at positions 1 and 2 as seen, which are the one from Tomas and the one to
  // Yuki. The first and the last keep the SeenTime that CreateNew gave them.
  for (const int seen : {1, 2}) Connection::Inbox->at(seen)->SeenTime = Moment::Now();
  game.Press("PhoneMainButtons/Messages");
}

const GalleryEntry kList("social-messages", OpenInbox);

const GalleryEntry kReading("social-messages-reading", [](Harness& game) {
  OpenInbox(game);
  // The next line dereferences the RowObject of the first message, so the window needs time to
  // build its rows before the press.
  game.Run(0.5);
  game.Press(*Connection::Inbox->front()->RowObject);
});

const GalleryEntry kWriting("social-messages-writing", [](Harness& game) {
  // The receiver is static state of the window and is chosen before OpenInbox opens it. The
  // chained assignment uses "Mila" as both ID and name.
  PrivateMessagesWindow::ReceiverID = PrivateMessagesWindow::ReceiverName = "Mila";
  OpenInbox(game);
  game.Press("Field");
  game.Type("Saturday is perfect :D See you at the table!");
});

const GalleryEntry kReadingTypedTags("social-messages-typed-tags", [](Harness& game) {
  StartAtMenu(game);
  Connection::Inbox = {PrivateMessage::CreateNew("tomas-1", "Tomas", 9, "ann-1001", "Ann", 1, kTypedTags)};
  game.Press("PhoneMainButtons/Messages");
  game.Run(0.5);
  game.Press(*Connection::Inbox->front()->RowObject);
});

const GalleryEntry kEmpty("social-messages-empty", [](Harness& game) {
  StartAtMenu(game);
  game.Receive("MyMessages", {"-1", 0});
  game.Press("PhoneMainButtons/Messages");
});

}  // namespace
}  // namespace kib
