/*
 * Fills the side panel with friends in place of the leaderboard and acts on clicks in their rows.
 * ToggleFriendMode empties the panel and starts UpdateFriendsRoutine, which walks
 * QXFriendList::friends and hands the entries to DrawFriend; RefreshFriends runs the same pass
 * without the pauses between rows. StateOf turns a presence into a status and one action, and that
 * action is bound to the row's button, which leads to FriendClicked. The rows are kept in
 * friendRows by player id, so a later pass updates a row instead of adding a second one.
 */
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/boards/top_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "social/friend_actions.hpp"
#include "social/friend_status.hpp"
#include "social/qx_friend_list.hpp"
#include "theme/caption.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr int kAnimatedFriends = 9;
// Places 0 and 1 belong to the two hidden nodes that BuildTopMenu puts first in the column.
constexpr int kFirstRowPlace = 2;
constexpr int kLongAgoDays = 100;
constexpr float kOfflineAlpha = 0.15f;
/// By action.
constexpr float kIconScales[] = {0.5f, 0.7f, 0.6f, 0.7f, 0, 0.5f};

struct FriendState {
  /// Absent for a screen that the panel has no words for.
  std::optional<FriendStatus> status;
  // Set even when there is no status, so the row's button can be bound in either case.
  TopMenu::FriendAction action;
};

std::string LastSeen(const AccountPresence& presence) {
  const std::string ago = Props::GetFormattedTimeAgo(presence.ConTime, kLongAgoDays);
  // An empty time text is replaced by the phrase for a long time ago, so the sentence is not left
  // with a gap.
  return Translator::Get("FR_FRIENDSTATE_ONLINE_AGO", ago.empty() ? Translator::Get("FR_A_LONG_TIME_AGO") : ago);
}

// The first test that matches decides, so the order matters: an offline friend gets kWrite
// whatever screen was last reported, and GameUID "0" keeps a friend from the join and watch cases
// below it. An online friend with Screen "Lobby", GameUID "17" and a passworded game gets the
// lobby text, kAvailable and kJoinWithPassword.
FriendState StateOf(const AccountPresence& presence) {
  using enum FriendStatus::Mark;
  const auto state = [](std::string text, FriendStatus::Mark mark, TopMenu::FriendAction action) {
    return FriendState{FriendStatus{ToUpper(text), mark}, action};
  };
  const std::string& screen = presence.Screen;
  // The default action depends on the player's own screen, not the friend's: an invitation while
  // the own lobby is open, a message otherwise.
  const auto usual = VokGame::instance->mainMenu->content == MainMenu::kOwnLobby ? TopMenu::kInvite : TopMenu::kWrite;
  const auto join = presence.GamePassworded ? TopMenu::kJoinWithPassword : TopMenu::kJoin;

  if (!presence.Online) return state(LastSeen(presence), kOffline, TopMenu::kWrite);
  if (screen == "Watching") return state(Translator::Get("FR_GAMESTATE_WATCHING"), kBusy, TopMenu::kWatch);
  if (presence.GameUID == "0") return state(QXFriendList::TranslateScreen(screen), kAvailable, usual);
  if (screen == "Lobby") return state(Translator::Get("FR_GAMESTATE_INLOBBY"), kAvailable, join);
  if (screen == "Game" || screen == "GamePlaying" || screen == "WinScreen") {
    // The text comes from GameState here, not from Screen. A friend on the win screen is still
    // marked busy but can be joined, while a running game is watched.
    return state(QXFriendList::TranslateScreen(presence.GameState), kBusy,
                 screen == "WinScreen" ? join : TopMenu::kWatch);
  }
  return {std::nullopt, usual};
}

}  // namespace

void TopMenu::ToggleFriendMode(bool toggle) {
  if (toggle == friendMode) return;
  friendMode = toggle;
  // Routines stop before the rows go, or a fill still running could add rows to the emptied panel.
  StopRoutines();
  Clear();
  vertLayout->SetSpacing(friendMode ? kFriendSpacing : kTopSpacing);
  if (!friendMode) return;

  ToggleLoading(false);
  BottomSpacingObject->SetActive(false);
  // The rows are gone, so the memory of what they showed must go too; otherwise DrawFriend would
  // skip friends whose state has not changed and they would get no row.
  for (auto& [playerId, presence] : QXFriendList::friends) presence.LastShownState.clear();
  kit::SetCaption(*SortingPlatformText, Tr("TITLE_FRIEND_LIST"));
  FriendsThread = StartRoutine(UpdateFriendsRoutine(true));
}

void TopMenu::RefreshFriends() {
  if (!friendMode) return;
  // Two passes must not overlap. The new one walks the whole table, so it also draws the friends
  // that a stopped first pass had not reached.
  FriendsThread.Stop();
  if (GetNode().IsActiveInScene()) FriendsThread = StartRoutine(UpdateFriendsRoutine(false));
}

Routine TopMenu::UpdateFriendsRoutine(bool initialLoad) {
  if (!friendMode) co_return;
  // The table can change between frames.
  for (const std::string& playerId : QXFriendList::friends.Keys()) {
    // The keys are taken once at the start, so each is looked up again; a friend removed during a
    // pause is passed over.
    if (AccountPresence* presence = QXFriendList::friends.Find(playerId)) Guard([&] { DrawFriend(*presence); });
    if (initialLoad) co_await EndOfFrame();
  }
  ResizeContent();
}

Node& TopMenu::RowOfFriend(const std::string& playerId) {
  if (const Ref<Node>* known = friendRows.Find(playerId)) return **known;
  Node& row = FriendRowTemplate.Instantiate(Container());
  // The count is taken before the new row is stored, so the first nine rows scale in and the tenth
  // appears at once.
  if (friendRows.Count() < kAnimatedFriends) StartRoutine(ScaleIn(row));
  friendRows.Set(playerId, row);
  return row;
}

void TopMenu::DrawFriend(AccountPresence& presence) {
  if (!friendMode || !presence.IsStateChanged()) return;
  // Saved before drawing, so the next pass leaves this friend alone until the state changes again.
  presence.SaveStateAsShown();

  Node& node = RowOfFriend(presence.Id);
  auto& row = node.Get<TopFriendRow>();
  PaintMiniAvatar(*row.Avatar, presence.Avatar);
  row.Avatar->SetAlpha(presence.Online ? 1 : kOfflineAlpha);
  row.Name->SetText(ToUpper(NameAsTyped(presence.Name)));

  const auto [status, action] = StateOf(presence);
  // With no status the dot and the text keep what they showed before; the action below is updated
  // all the same.
  if (status) {
    row.StatusDot->SetColor(friendStatusColors[status->mark]);
    row.Status->SetText(status->text);
  }
  // An online friend whose state has changed moves to the top of the list, above those drawn
  // earlier. An offline one stays where the row is.
  if (presence.Online) node.SetSiblingIndex(kFirstRowPlace);

  const auto rebind = [&](Event<>& clicked, FriendAction code) {
    // Rows are reused, so the old handler goes first; otherwise one click would run the actions of
    // earlier states as well.
    clicked.Clear();
    clicked.Add(Bind(*this, &TopMenu::FriendClicked, presence, 0, code));
  };
  rebind(node.Get<Button>().OnClick, kProfile);
  rebind(row.ActionButton->OnClick, action);
  row.ActionIcon->SetSprite(friendActionButtonSprites[action]);
  row.ActionIcon->SetNativeSize();
  row.ActionIcon->GetNode().SetScale(kIconScales[action]);
}

// The row itself passes kProfile, and its button passes the action that StateOf chose at the last
// drawing.
void TopMenu::FriendClicked(const AccountPresence& presence, int /*friendType*/, int action) {
  switch (action) {
    case kWrite:
      return FriendActions::WriteTo(presence);
    case kWatch:
      return FriendActions::Watch(presence);
    case kJoin:
      return FriendActions::JoinGame(presence);
    case kJoinWithPassword:
      return FriendActions::JoinWithPassword(presence);
    case kInvite:
      MenuNotices::AlertGood(Translator::Get("PLAYER_INVITED", NameAsTyped(presence.Name)));
      return Connection::Send("InviteFriend", presence.Id);
    case kProfile:
      return Connection::RequestSimpleProfile(presence.Id);
  }
}

}  // namespace kib
