/*
 * Runs the private messages window, whose three pages are the list, one opened message and the
 * form for writing; ShowPage switches between them. MyMessages is the store behind the list, and
 * ReloadMyMessages builds the rows from it. MarkSeen and Delete change that store and notify the
 * server without waiting for a reply, then refresh the counter in the menu. ReceiverID and
 * ReceiverName hold the addressee, and have to be set before the writing page opens.
 */
#include "social/messages/private_messages_window.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/text_sprites.hpp"
#include "services/translator.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/messages/private_message_row.hpp"
#include "social/qx_friend_list.hpp"
#include "theme/window.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr std::size_t kFullInbox = 50;
constexpr int kShortestMessage = 2;
constexpr float kRestScale = 1.2f;
constexpr float kFirstCullSeconds = 0.5f;
constexpr float kCullSeconds = 1;
constexpr float kBarAtTop = 1;

// The order matters twice: the list is sorted by it, with unread messages on top, and MarkOf uses
// the values as indexes.
enum class Group { ReceivedUnseen, ReceivedSeen, SentSeen, SentUnseen };

bool IsMe(const std::string& playerId) { return Connection::MyAccount && Connection::MyAccount->PlayerID == playerId; }

// The sender decides, so a message to oneself counts as sent. With no account loaded every message
// counts as received.
Group GroupOf(const PrivateMessagePtr& message) {
  if (IsMe(message->SenderID)) return message->IsSeen() ? Group::SentSeen : Group::SentUnseen;
  return message->IsSeen() ? Group::ReceivedSeen : Group::ReceivedUnseen;
}

std::string_view MarkOf(Group group) {
  // One entry for each Group, in the same order: SentSeen has the value 2 and gets "seen". A
  // received message that was read has no mark.
  constexpr std::string_view kMarks[] = {"new", "", "seen", "unseen"};
  return kMarks[static_cast<int>(group)];
}

/// A message's text without its centring tags, which neither its row nor the reading page follows.
std::string Uncentred(const std::string& content) {
  return Replace(Replace(content, "<align=center>", ""), "</align>", "");
}

std::string Preview(const std::string& content) {
  const std::string text = PrivateMessagesWindow::MakeSmallerEmojis(AsTyped(Uncentred(content)));
  // Takes off one leading line break at most, so "\n\nHi" becomes "\nHi". The pair is tried first,
  // or "\r" would match its first half and leave the "\n" in place.
  for (const std::string_view lineBreak : {"\r\n", "\n", "\r"}) {
    if (text.starts_with(lineBreak)) return text.substr(lineBreak.size());
  }
  return text;
}

/// Such as "Monday, 15 June 2026 13:45", with the same English names in every language.
std::string LongDate(Moment time) {
  // The calendar's first day was a Monday.
  constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  // Whole days modulo seven choose the weekday: 8 days after the first day gives 1, a Tuesday.
  // Months count from 1, hence the subtraction.
  return fmt::format("{}, {:02} {} {}", kWeekdays[time.Ticks() / kTicksPerDay % std::size(kWeekdays)], time.Day(),
                     kMonths[time.Month() - 1], time.Format("yyyy HH:mm"));
}

void RefreshMenuCounter() {
  if (VokGame::instance) VokGame::instance->mainMenu->UpdateMyMessagesCounter();
}

}  // namespace

std::string PrivateMessagesWindow::MakeSmallerEmojis(std::string text) {
  // Each sprite number is handled once, so a tag is wrapped once although the replacement contains
  // the tag itself. Text that went through here a second time would be wrapped again. Sprites from
  // kVipSprite on keep their size.
  for (int sprite = 0; sprite < kVipSprite; ++sprite) {
    const std::string tag = SpriteTag(sprite);
    if (Contains(text, tag)) text = Replace(text, tag, "<size=31>" + tag + "</size>");
  }
  return text;
}

void PrivateMessagesWindow::Show() {
  Popup::Show();
  // An addressee set beforehand opens the window straight on the writing page.
  if (ReceiverID) StartWritingMessage();
}

void PrivateMessagesWindow::Start() {
  if (MyMessages) {
    ReloadMyMessages();
    if (MyMessages->size() >= kFullInbox) MenuNotices::TellError(Translator::Get("PM_FULL_INBOX"));
  } else {
    // This ends in Leave from any page: the list leaves directly, and the others go through
    // BackToNormalPage, which leaves when there is no list.
    Close();
    MenuNotices::TellError(Translator::Get("PM_NOT_LOADED_YET"));
  }
  kit::ScaleUp(GetNode(), kRestScale);
  Every(kFirstCullSeconds, kCullSeconds, [this] { CullRows(); });
}

// Acts as a step back. From a message or the writing page it returns to the list, and from the
// list it closes the window.
void PrivateMessagesWindow::Close() {
  if (ListPage->IsActive()) {
    Leave();
  } else {
    BackToNormalPage();
  }
}

void PrivateMessagesWindow::Leave() {
  // Show begins a message whenever ReceiverID is set, so a window that closes must not leave one
  // behind.
  ReceiverID = ReceiverName = std::nullopt;
  Popup::Close();
}

void PrivateMessagesWindow::BackToNormalPage() {
  ShowPage(*ListPage);
  // ShowCount reads the list without a check, so the window has to leave before that call.
  if (!MyMessages) return Leave();
  ShowCount();
  ReloadMyMessages();
}

void PrivateMessagesWindow::ShowPage(const Node& page) {
  for (const Ref<Node>& each : {ListPage, MessagePage, SendToPage}) each->SetActive(each == &page);
}

void PrivateMessagesWindow::ShowCount() {
  const std::size_t count = MyMessages->size();
  CaptionText->SetText(count == 1 ? Translator::Get("COUNTER_ONEMESSAGE") : Translator::Get("COUNTER_MESSAGES", count));
}

void PrivateMessagesWindow::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

void PrivateMessagesWindow::OpenFriendListClicked() {
  if (!Stage::Find<QXFriendList>()) Connection::ShowFriendList();
  Leave();
}

void PrivateMessagesWindow::ReloadMyMessages() {
  // The member is emptied before the rows go. Delete destroys a row but keeps its entry, so
  // entries here may already be empty.
  for (const auto& row : std::exchange(CreatedRows, {})) {
    if (!row) continue;
    row->SetActive(false);
    row->GetNode().Destroy();
  }
  const bool isEmpty = !MyMessages || MyMessages->empty();
  NoContentObject->SetActive(isEmpty);
  if (isEmpty) return;

  // Sorts a copy, so MyMessages keeps its own order, and the stable sort carries that order into
  // each group. The copy shares the messages themselves, so a change made through a row reaches
  // the store.
  std::vector<PrivateMessagePtr> messages = *MyMessages;
  std::ranges::stable_sort(messages, {}, GroupOf);
  for (const PrivateMessagePtr& message : messages) CreateMessageRow(message);
  // The writing page uses the same caption for its own title, which the count would overwrite.
  if (!SendToPage->IsActive()) ShowCount();
}

void PrivateMessagesWindow::CreateMessageRow(const PrivateMessagePtr& message) {
  auto& row = MessageRowTemplate.Instantiate<PrivateMessageRow>(*Scroll->Content);
  // Lets Delete find the row from the message alone.
  message->RowObject = row.GetNode();
  CreatedRows.emplace_back(row);

  const bool isMine = IsMe(message->SenderID);
  row.SenderText->SetText(ToUpper(Translator::Get(isMine ? "PM_TO" : "PM_FROM") + " " +
                                  NameAsTyped(isMine ? message->ReceiverName : message->SenderName)));
  PaintAvatar(*row.AvatarSprite, message->SenderAvatar);
  row.PlayerID = message->SenderID;
  row.Caption->SetText(Preview(message->MessageContent));
  row.DateText->SetText(message->CreatedTime.Format("h:mm:ss tt"));
  row.SetMarkState(MarkOf(GroupOf(message)));
  row.RowImage->SetEnabled(!isMine);
  row.ReplyButton->SetActive(!isMine);

  row.ReplyButton->OnClick.Add(Bind(*this, &PrivateMessagesWindow::Reply, message));
  row.DeleteButton->OnClick.Add(Bind(*this, &PrivateMessagesWindow::MessageDeleteQuestion, message));
  // Opening a received message clears its mark on the spot, without a rebuild; the row moves to
  // its new group at the next reload. On a sent message the mark tells whether the other player
  // has read it, and opening it changes nothing about that.
  if (!isMine) row.MainButton->OnClick.Add(Bind(row, &PrivateMessageRow::SetMarkState, ""));
  row.MainButton->OnClick.Add(Bind(*this, &PrivateMessagesWindow::LoadMyMessage, message));
}

void PrivateMessagesWindow::CullRows() {
  for (const auto& row : CreatedRows) {
    if (row) row->Cull();
  }
}

void PrivateMessagesWindow::LoadMyMessage(const PrivateMessagePtr& message) {
  LastMessage = message;
  std::string seen;
  // There are three cases: a message already read shows its date, an unread one addressed to this
  // player is marked now, and one still unread by the other player says so.
  if (message->IsSeen()) {
    seen = LongDate(message->SeenTime);
  } else if (IsMe(message->ReceiverID)) {
    MarkSeen(*message);
    seen = Translator::Get("TITLE_NOW");
  } else {
    seen = Translator::Get("PM_NOT_SEEN_YET");
  }

  MC_MessageContent->SetText(MenuChat::EmojiGenerator(AsTyped(Uncentred(message->MessageContent))));
  ThisMessageSeemsToBeEmptyText->SetActive(message->MessageContent.empty());
  MC_SenderName->SetText(ToUpper(NameAsTyped(message->SenderName)));
  MC_SenderData->SetText(fmt::format("{}: <b>{}</b>, {}: <b>{}</b>", Translator::Get("TITLE_CREATED"),
                                     ToUpper(LongDate(message->CreatedTime)), Translator::Get("PM_SEEN"),
                                     ToUpper(seen)));
  ShowPage(*MessagePage);
  MessageContentBar->SetValue(kBarAtTop);
}

void PrivateMessagesWindow::OptionsContentClicked() {
  const std::string reply = Translator::Get("BTN_REPLY");
  const std::string remove = Translator::Get("BTN_DELETE");
  const auto choose = [this, reply, remove](const std::string& entry) {
    // The menu hands back the text of the chosen entry, so it is compared with the same
    // translations that labelled the entries.
    if (EqualsIgnoringCase(entry, reply)) ReplyContentClicked();
    if (EqualsIgnoringCase(entry, remove)) DeleteContentClicked();
  };
  QXDropDown::Show(Stage::Get("Canvas"), WhileAlive(choose),
                   {(IsMe(LastMessage->SenderID) ? QXDropDown::kDisabled : "") + reply, remove});
}

// A message dated 12:00:05 and read when the device says 12:00:01 is recorded as seen at 12:00:05,
// never before it was written. The counter is refreshed last, once the message has changed.
void PrivateMessagesWindow::MarkSeen(PrivateMessage& message) {
  Connection::Send("SeenPrivateMessage", message.Id);
  // The server's clock, which dated the message, may be ahead of the device's.
  message.SeenTime = std::max(Moment::Now(), message.CreatedTime);
  RefreshMenuCounter();
}

void PrivateMessagesWindow::Reply(const PrivateMessagePtr& message) {
  // Its row shows all of it, so a player may well answer it without opening it.
  if (!message->IsSeen() && IsMe(message->ReceiverID)) MarkSeen(*message);
  LastMessage = message;
  // The sender of the message becomes the addressee. Both fields come before StartWritingMessage,
  // which puts the name on the send button.
  ReceiverID = message->SenderID;
  ReceiverName = message->SenderName;
  StartWritingMessage();
}

void PrivateMessagesWindow::StartWritingMessage() {
  ShowPage(*SendToPage);
  SendToButtonText->SetText(NameAsTyped(ReceiverName.value_or("")));
  // Reuses the caption for a single message without its number, so "1 message" would become
  // "message".
  CaptionText->SetText(Replace(Translator::Get("COUNTER_ONEMESSAGE"), "1 ", ""));
  NewMessageInputField->SetText("");
  // Brings the character counter in line with the emptied field.
  OnNewMessageChanged("");
}

void PrivateMessagesWindow::OnNewMessageChanged(const std::string& text) {
  // The converted text is written back first and then counted, so the counter measures what the
  // field now holds and not what was typed.
  NewMessageInputField->SetText(MenuChat::EmojiGenerator(text));
  CharacterLimitText->SetText(fmt::format("{} <b>{} / {}</b>", Translator::Get("PM_CHAR_LIMIT"),
                                          Length(NewMessageInputField->Text()), kCharacterLimit));
}

void PrivateMessagesWindow::SendMessageClicked() {
  // Line breaks go before the length is checked: a field with nothing but breaks has length 0 and
  // is refused, while "a" and "b" on two lines are sent as "ab", which is just long enough.
  const std::string text = Replace(Replace(NewMessageInputField->Text(), "\r", ""), "\n", "");
  if (Length(text) < kShortestMessage) {
    MenuNotices::TellError(Translator::Get("PM_ERR_TOO_SHORT") + "! :(");
    return;
  }
  Connection::Send("WritePrivateMessage", ReceiverID.value_or(""), text);
  BackToNormalPage();
}

void PrivateMessagesWindow::MessageDeleteQuestion(const PrivateMessagePtr& message) {
  // Holding Shift deletes at once, without the question.
  if (Input::IsHeld(Key::Shift)) return Delete(message);
  std::string question = Translator::Get("MESSAGE_WANNA_DELETE");
  // A message that its addressee has not read yet gets an extra warning.
  if (GroupOf(message) == Group::SentUnseen) {
    question += " <color=#eb346b>" + Translator::Get("PM_HE_DIDNT_SEE_YET") + ".</color>";
  }
  MessageBox::ShowSimpleQuestion(Translator::Get("BTN_DELETE"), question, Translator::Get("BTN_YES"),
                                 Translator::Get("BTN_NO"), WhileAlive([this, message](bool yes) {
                                   if (yes) Delete(message);
                                 }));
}

void PrivateMessagesWindow::Delete(const PrivateMessagePtr& message) {
  // The list may be gone by the time the question is answered.
  if (!MyMessages) return;
  if (message->RowObject) message->RowObject->Destroy();
  // Compares ids and not pointers, so the entry is found even if the list was loaded anew and
  // holds another object for the same message. The empty notice and the count follow, as both read
  // the shortened list.
  std::erase_if(*MyMessages, [&](const PrivateMessagePtr& each) { return each->Id == message->Id; });
  NoContentObject->SetActive(MyMessages->empty());
  ShowCount();
  Connection::Send("DeletePrivateMessage", message->Id);
  // A message can also be deleted while it is open for reading, and its page must not stay up.
  ShowPage(*ListPage);
  RefreshMenuCounter();
}

}  // namespace kib
