/*
 * Takes chat from the server to the menu chat and the phone chat alike, and sends what the player
 * types. Stored history and live messages arrive as encoded records and meet in QueueChatLine;
 * records from silenced players and win announcements are sorted out before that. Mentions share
 * chat_Mention and chat_MentionName, which Mention_ sets and ChatInputConfirm uses for one message
 * and then clears.
 */
#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "match/game_scene.hpp"
#include "menu/boards/phone_activity.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "model/chat_record.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "services/background.hpp"
#include "services/reason_texts.hpp"
#include "social/admin_pass.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/phone_chat.hpp"

namespace kib {
namespace {

/// The nickname under which the server announces a win.
constexpr std::string_view kWinEvent = "GameWinEvent";
constexpr int kShortestLine = 2;

constexpr ReasonText kSpamReasons[] = {{"Time", "CHAT_TOO_FAST"}, {"Same", "CHAT_SAME_MSG"}};

}  // namespace

void VokGame::QueueChatHistory(std::string_view history) {
  ExceptionReporter::Info("Checking cachedChat");
  for (const std::string_view line : SplitViews(history, '\n')) {
    // A line without a comma, an empty one for instance, is not taken for a record and never
    // reaches the decoder.
    if (!Contains(line, ",")) continue;
    const ChatRecord record = ChatRecord::FromBase64(line);
    // Win announcements in the history are dropped, whereas OnChat passes a live one on to
    // PhoneActivity.
    if (!GameScene::IsSilenced(record.PlayerDBID) && record.NickName != kWinEvent) QueueChatLine(record, false);
  }
  chatMenu->actions.Push("StopLoading", Bind(*chatMenu, &MenuChat::StopLoading));
}

void VokGame::QueueChatLine(const ChatRecord& record, bool lobbyOnly) {
  const ChatLine line = ChatLine::From(record);
  // One record counts as one message, although two chats receive it.
  ++chatMenu->Messages;
  chatMenu->Enqueue(line, lobbyOnly);
  phoneChatMenu->Enqueue(line, lobbyOnly);
}

void VokGame::OnChat(RJMMessage& message) {
  ExceptionReporter::Info("Getting chat vars");
  if (!Connection::MyAccount) return;
  const std::string line = message.GetAnotherString();
  const bool lobbyOnly = message.GetAnotherBool();

  ExceptionReporter::Info("Creating chat object");
  const ChatRecord record = ChatRecord::FromBase64(line);
  ExceptionReporter::Info("Created.");
  if (GameScene::IsSilenced(record.PlayerDBID)) return;
  ExceptionReporter::Info("Getting visit link");
  if (record.NickName == kWinEvent) {
    ExceptionReporter::Info("ItsGameWinEvent");
    PhoneActivity::AppendMessage(record.Message);
  } else {
    ExceptionReporter::Info("Its not GameWinEvent");
    QueueChatLine(record, lobbyOnly);
  }
}

void VokGame::OnChatSpam(RJMMessage& message) {
  ExceptionReporter::Info("Getting vars");
  MenuNotices::Tell("CHAT_STOP_SPAMMING", ExplainReason(message.GetAnotherString(), kSpamReasons), "TITLE_OKAY");
}

void VokGame::OnMessageDeleted(RJMMessage& message) { phoneChatMenu->DeleteMessage(message.GetAnotherString()); }

void VokGame::RefreshNewMessagesCounter() {
  ExceptionReporter::Info("RefreshNewMessagesCounter()");
  const int unread = phoneChatMenu->GetUnreadMessagesInTotal();
  for (const Ref<Label>& counter : {phoneChatMenu->MessageCounterText, phoneChatMenu->SwitcherMessageCounterText}) {
    // At zero the counter's parent is hidden and the label keeps its old number, which is replaced
    // once there is something unread again.
    counter->GetNode().Parent().SetActive(unread > 0);
    if (unread > 0) counter->SetText(std::to_string(unread));
  }
}

void VokGame::ChatInputConfirm() {
  ExceptionReporter::Info("ChatInputConfirm()");
  std::string text = chatTextInput->Text();
  // A single character is ignored and stays in the input, while "ok" is long enough to be sent.
  if (Length(text) < kShortestLine) return;

  const std::string mention = chat_MentionName + ", ";
  // With the mention "Ann", the text "Ann, hi" becomes "<color=black>Ann, </color>hi". If the
  // player has edited the start of the text, the prefix no longer matches and the text goes out
  // plain.
  if (chat_Mention && text.starts_with(mention)) text = Replace(text, mention, "<color=black>" + mention + "</color>");
  // The mention is spent even when it did not match, so it cannot colour a later message.
  chat_Mention = false;
  chat_MentionName.clear();
  chatTextInput->SetText("");

  const bool pin = Input::IsHeld(Key::Shift);
  Connection::Send("Chat", text, pin, StoredAdminPass(), MenuChat::LobbyMode);
}

void VokGame::ChatMention(const std::string& nickname) {
  if (!EqualsIgnoringCase(nickname, kWinEvent)) StartRoutine(Mention_(nickname));
}

// The nickname is taken by value so that the coroutine owns its copy and does not depend on the
// caller's string.
Routine VokGame::Mention_(std::string nickname) {
  chatTextInput->Focus();
  chat_Mention = true;
  chat_MentionName = nickname;
  chatTextInput->SetText(nickname + ", ");
  // Waiting for the end of the frame puts the caret move after whatever focusing and the new text
  // do to the caret in this one.
  co_await EndOfFrame();
  chatTextInput->MoveCaretToEnd();
}

void VokGame::FullScreenChatClicked() {
  ExceptionReporter::Info("FullScreenChatClicked()");
  if (!phoneChatMenu) return;
  phoneChatMenu->SetActive(true);
  phoneChatMenu->Show();
}

void VokGame::FullScreenChatClosed() {
  ExceptionReporter::Info("FullScreenChatClosed()");
  Background::instance->ShowMenuBackground();
  mainMenu->GetNode().SetScale(1);
  mainBar->SetActive(true);
  chatMenu->SetActive(false);
}

}  // namespace kib
