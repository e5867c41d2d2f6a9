/*
 * Runs the player search window, which swaps between a search page and a results page.
 * SearchClicked only sends the request; rows are made when SearchResultsReceived is handed the
 * reply, which then opens the results page or, for a single hit, asks for that player's profile at
 * once. Closing takes two steps: Close starts the hiding animation, and AnimationOnClose destroys
 * the node.
 */
#include "social/qx_find_friend.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/menu_notices.hpp"
#include "model/account_presence.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "social/friend_row.hpp"
#include "social/friend_status.hpp"
#include "theme/window.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr float kScaleUp = 1.3f;
constexpr int kShortestSearch = 2;
constexpr std::size_t kShortestRecord = 11;

}  // namespace

void QXFindFriend::Start() {
  Show();
  if (!Connection::MyAccount) return;
  std::string code;
  // Puts a space after each digit, so an id of 1234 is shown as "1 2 3 4 ".
  for (const char digit : std::to_string(Connection::MyAccount->Id)) code += {digit, ' '};
  MyFriendCodeText->SetText(code);
}

void QXFindFriend::Step() {
  // The key counts only while the results are shown, so deleting a character in the search field
  // does not trigger it.
  if (Input::WasPressed(Key::Backspace) && FoundScrollContent->IsActive()) BackFromSearchClicked();
}

void QXFindFriend::Show() {
  kit::ScaleUp(GetNode(), kScaleUp);
  isClosing = false;
  kit::PlayShow(GetNode());
}

void QXFindFriend::Close() {
  // The exchange lets only the first call start the animation; later ones find the flag set.
  if (!std::exchange(isClosing, true)) kit::PlayHide(GetNode());
}

void QXFindFriend::AnimationOnClose() {
  // Show clears the flag, so a window that is shown again before its hiding has ended is kept.
  if (isClosing) GetNode().Destroy();
}

void QXFindFriend::ScrollTop() {
  if (!isClosing) FoundFriendsScroll->ScrollToTop();
}

void QXFindFriend::SearchClicked() {
  if (Length(SearchForField->Text()) >= kShortestSearch) Connection::Send("FindFriend", SearchForField->Text());
}

void QXFindFriend::BackFromSearchClicked() {
  ClearFoundFriendRows();
  SearchForField->SetText("");
  ShowResultsPage(false);
}

void QXFindFriend::SearchResultsReceived(RJMMessage& message) {
  ClearFoundFriendRows();
  const int count = message.GetAnotherInt();
  if (count == 0) {
    MenuNotices::Tell("ADDFRIEND_NOTFOUND_TITLE",
                      Translator::Get("ADDFRIEND_NOTFOUND_MESSAGE", SearchForField->Text()));
    return;
  }
  int rows = 0;
  for (int index = 0; index < count; ++index) {
    const std::string record = message.GetAnotherString();
    // A record that is too short ends the reading of the whole reply, while one that is long
    // enough but cannot be decoded is merely skipped.
    if (record.size() < kShortestRecord) break;
    if (CreateFoundFriendRow(record)) ++rows;
  }
  // Rows that were made are counted, not records announced: of three records with two undecodable
  // ones, the one left still leads straight to its profile.
  if (rows == 1) return Connection::RequestSimpleProfile(lastAddedPlayerId);
  ShowResultsPage(true);
  ScrollTop();
}

bool QXFindFriend::CreateFoundFriendRow(std::string_view record) {
  auto found = AccountPresence::FromBase64(record);
  if (!found) return false;
  // Strangers are shown with their built-in avatars only.
  found->CustomAvatar.clear();
  auto& row = RowTemplate.Instantiate<FriendRow>(*FoundFriendsScroll->Content);
  row.Paint(*found, FriendStatus::OfFound(*found));
  // The id is copied into the handler because the decoded account is gone when this method
  // returns.
  row.MainButton->OnClick.Add([id = found->Id] { Connection::RequestSimpleProfile(id); });
  lastAddedPlayerId = found->Id;
  return true;
}

void QXFindFriend::ClearFoundFriendRows() { FoundFriendsScroll->Content->DestroyChildren(); }

void QXFindFriend::ShowResultsPage(bool results) {
  SearchButton->Reset();
  BackButton->Reset();
  FoundScrollContent->SetActive(results);
  SearchContent->SetActive(!results);
}

}  // namespace kib
