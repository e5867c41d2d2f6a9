/*
 * Answers link events with windows, sounds and menu updates. The handlers are wired once for the
 * process rather than for a scene, so they look up the current game, window or box when an event
 * comes and check for it where they need it. Notices without a button are kept in one list, which
 * stops repeats and lets an accepted handshake close them.
 */
#include "app/link_wiring.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "match/results/achievement_unlocked_window.hpp"
#include "match/results/xp_changed_window.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/link_events.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "services/windows/server_restart_canvas.hpp"
#include "social/gotafriend_message.hpp"
#include "social/invite_toast.hpp"
#include "social/messages/private_messages_window.hpp"
#include "social/qx_player_profile.hpp"

namespace kib {
namespace {

constexpr double kOverduePollSeconds = 50;

/// The open notices that offer no button.
std::vector<Ref<MessageBox>>& StuckNotices() {
  static std::vector<Ref<MessageBox>> notices;
  // Pruned on each call, so callers see just the boxes that are still open. The list itself is
  // returned, which lets ShowNotice append to it.
  std::erase_if(notices, [](const Ref<MessageBox>& box) { return !box || box->IsClosing(); });
  return notices;
}

/// Escape is the way out of a box without a button, as it is out of the menu: by the quit question.
Routine QuitOnEscape(Ref<MessageBox> box) {
  // Has no end of its own, so it is started on the box. It waits before it first looks, so an
  // Escape from the frame that opened the box does not count. With two boxes open, the last one
  // found answers alone.
  for (;;) {
    co_await NextFrame();
    // Asked only on Escape, since every box is looked at.
    if (Input::WasPressed(Key::Escape) && Stage::FindAll<MessageBox>().back() == box.Get()) VokGame::QuitClicked();
  }
}

void ShowNotice(const Notice& notice) {
  if (!notice.hasButton) {
    const auto& stuck = StuckNotices();
    // Compared in capitals, as the box holds its caption: "Offline" matches an open "OFFLINE". The
    // text is not compared, so a repeated caption with a new text is not shown.
    const bool shown =
        std::ranges::any_of(stuck, [&](const auto& box) { return box->Caption->Text() == ToUpper(notice.caption); });
    if (shown) return;
  }
  MessageBox& box = MessageBox::Show(notice.caption, notice.text, Translator::Get("BTN_WHATEVER"));
  box.YesButton->SetActive(notice.hasButton);
  if (notice.hasButton) return;
  box.StartRoutine(QuitOnEscape(Ref<MessageBox>(box)));
  StuckNotices().push_back(box);
}

/// A box without a button speaks of a refused handshake, which an accepted one ends.
void CloseStuckNotices() {
  // The list is not emptied here; the next call of StuckNotices drops the boxes that are gone.
  for (const Ref<MessageBox>& box : StuckNotices()) box->Destroy();
}

void ShowConnectionProblem() {
  if (VokGame::instance && VokGame::instance->IsRunning()) VokGame::instance->ConnectionProblem();
}

void ResumeMenu() {
  if (VokGame::instance) VokGame::instance->AfterReconnected();
}

void ReloadAchievements() {
  if (VokGame::instance) VokGame::instance->mainMenu->FullAchievements->Get<AchievementsContent>().LoadAchievements();
}

void ReloadOpenInbox() {
  auto* window = Stage::Find<PrivateMessagesWindow>();
  // With another page of the window in front, nothing is reloaded.
  if (window && window->ListPage->IsActive()) window->ReloadMyMessages();
}

void AnnouncePrivateMessage() {
  // The counter needs the menu, but the sound below plays without it.
  if (VokGame::instance) VokGame::instance->mainMenu->UpdateMyMessagesCounter();
  SoundSystem::PlayBubbleSound(1);
}

void WelcomeFriend(const std::string& playerId) {
  for (auto* profile : Stage::FindAll<QXPlayerProfile>()) profile->TurnIntoFriend(playerId);
  // Moves the time back, not to now: a friend added at 12:00:00 leaves 11:59:10.
  VokGame::LastFriendTime = Moment::Now().AddSeconds(-kOverduePollSeconds);
}

}  // namespace

void WireLinkEvents() {
  static bool wired = false;
  // exchange gives the old value, so the first call passes and later ones return. Each Client
  // calls this; without the guard, a second one would have every event answered twice.
  if (std::exchange(wired, true)) return;

  LinkEvents::NoticeGiven.Add(ShowNotice);
  LinkEvents::Authorized.Add(CloseStuckNotices);
  LinkEvents::RestartAnnounced.Add(ServerRestartCanvas::Show);
  LinkEvents::RestartCalledOff.Add(ServerRestartCanvas::Hide);
  LinkEvents::ConnectionFailed.Add(ShowConnectionProblem);
  LinkEvents::ReconnectedInMenu.Add(ResumeMenu);
  LinkEvents::AchievementsLoadedInMenu.Add(ReloadAchievements);
  LinkEvents::AchievementUnlocked.Add(AchievementUnlockedWindow::Show);
  LinkEvents::ExperienceGained.Add(XPChangedWindow::Show);
  LinkEvents::PrivateMessageSent.Add(ReloadOpenInbox);
  LinkEvents::PrivateMessageReceived.Add(AnnouncePrivateMessage);
  LinkEvents::FriendAdded.Add(WelcomeFriend);
  LinkEvents::FriendRequestReceived.Add(GotafriendMessage::FriendRequestReceived);
  LinkEvents::Invited.Add(InviteToast::Show);
}

}  // namespace kib
