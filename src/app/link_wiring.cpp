#include "app/link_wiring.hpp"

#include <utility>

#include "engine/scene/stage.hpp"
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

void ShowNotice(const Notice& notice) {
  MessageBox& box = MessageBox::Show(notice.caption, notice.text, Translator::Get("BTN_WHATEVER"));
  box.YesButton->SetActive(notice.hasButton);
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
  if (window && window->ListPage->IsActive()) window->ReloadMyMessages();
}

void AnnouncePrivateMessage() {
  if (VokGame::instance) VokGame::instance->mainMenu->UpdateMyMessagesCounter();
  SoundSystem::PlayBubbleSound(1);
}

void WelcomeFriend(const std::string& playerId) {
  for (auto* profile : Stage::FindAll<QXPlayerProfile>()) profile->TurnIntoFriend(playerId);
  VokGame::LastFriendTime = Moment::Now().AddSeconds(-kOverduePollSeconds);
}

}  // namespace

void WireLinkEvents() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;

  LinkEvents::NoticeGiven.Add(ShowNotice);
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
