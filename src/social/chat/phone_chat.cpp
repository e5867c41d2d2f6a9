/*
 * Runs the phone's chat window: it shows the mode, sends what was typed and turns chat lines into
 * rows. Step does the regular work, taking the finished text from the touch keyboard and then
 * emptying the feed's queues into CreateChatRow. The mode is a static of MenuChat, so a switch
 * here holds for that class too.
 */
#include "social/chat/phone_chat.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "platform/touch_keyboard.hpp"
#include "services/translator.hpp"
#include "social/chat/chat_line.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/chat/phone_chat_item.hpp"

namespace kib {
namespace {

// An account with 949 points is locked on opening the window; one with 950 is not.
constexpr int kLeastExperienceToWrite = 950;

std::string ModeName() { return Translator::Get(MenuChat::LobbyMode ? "CHAT_LOBBY_CHAT" : "CHAT_PUBLIC_CHAT"); }

}  // namespace

void PhoneChat::Show() {
  Popup::Show();
  CaptionText->SetText(ModeName());
  TranslateLayout();
}

void PhoneChat::TranslateLayout() { WriteNewMessageText->SetText(Translator::Get("BTN_WRITE_NEW_MESSAGE")); }

void PhoneChat::OnShown() {
  NothingSaid->SetActive(CreatedRows.empty());
  const AccountPtr& me = Connection::MyAccount;
  // Without an account there is neither experience nor a ban to look at, so the footer stays as it
  // is.
  if (!me) return;
  if (me->XP() < kLeastExperienceToWrite) TurnOnTempLocked();

  const std::optional<Moment> banEnd = Moment::TryParseTicks(me->GetProperty("ChatBanned", ""));
  // A missing, unreadable or past end of a ban changes nothing. One in the future hides the write
  // button and shows the end in its place.
  if (!banEnd || *banEnd <= Moment::Now()) return;
  SendButton->SetActive(false);
  BannedUntilText->SetActive(true);
  BannedUntilText->SetText(Translator::Get("WW_BANNED_TITLE") + ", <color=#FF0052>" +
                           banEnd->Format(kDateAnd12HourTime) + "</color>");
}

void PhoneChat::Step() {
  // The keyboard is polled, not awaited. Dropping it once it is done makes sure that a text is
  // sent a single time; an empty text is dropped unsent.
  if (keyboard && keyboard->status == KeyboardEntry::Status::Done) {
    if (!keyboard->text.empty()) Connection::Send("Chat", keyboard->text, "0", "0", MenuChat::LobbyMode);
    keyboard.reset();
  }
  // Comes before the check on the rows, so that a first line hides the notice in the same frame.
  DrainQueues();
  NothingSaid->SetActive(CreatedRows.empty());
}

void PhoneChat::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

void PhoneChat::NewMessageClicked() { keyboard = Platform::Current().keyboard.Open({.multiLine = true}); }

void PhoneChat::ToggleLobbyModeClicked() {
  // Flipped first, as ModeName reads it for both the caption and the notice below.
  MenuChat::LobbyMode = !MenuChat::LobbyMode;
  CaptionText->SetText(ModeName());
  // The notice is made up here and placed like a received line; nothing goes to the server.
  CreateChatRow({.id = "-1",
                 .playerId = "%NOTITLE%",
                 .nickName = "%NOTITLE%",
                 .message = Translator::Get("CHAT_SWITCHED_TO", ModeName()),
                 .messageTime = Moment::Now(),
                 .style = {.BackgroundColor = "#e8efeb", .NickForeground = "#717171"}});
}

void PhoneChat::TurnOnTempLocked() {
  TempLockedObject->SetActive(true);
  SendButton->SetActive(false);
}

void PhoneChat::CreateChatRow(const ChatLine& line) { PlaceRow(ChatItemPrefab, line).Get<PhoneChatItem>().Paint(line); }

void PhoneChat::DeleteMessage(const std::string& id) {
  RemoveLines([&id](const ChatLineKey& line) { return line.id == id; });
}

void PhoneChat::DeleteAllMessagesFromPlayer(int dbId) {
  RemoveLines([dbId](const ChatLineKey& line) { return line.playerDbID == dbId; });
}

}  // namespace kib
