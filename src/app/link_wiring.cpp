#include "app/link_wiring.hpp"

#include <utility>

#include "catalogue/props.hpp"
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

}  // namespace

void WireLinkEvents() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;

  LinkEvents::NoticeGiven.Add([](const Notice& notice) {
    MessageBox::Show(notice.caption, notice.text, Translator::Get("BTN_WHATEVER"))
        .YesButton->SetActive(notice.hasButton);
  });
  LinkEvents::RestartAnnounced.Add(ServerRestartCanvas::Show);
  LinkEvents::RestartCalledOff.Add(ServerRestartCanvas::Hide);
  LinkEvents::ConnectionFailed.Add([] {
    if (VokGame::instance && VokGame::instance->IsRunning()) VokGame::instance->ConnectionProblem();
  });
  LinkEvents::ReconnectedInMenu.Add([] {
    if (VokGame::instance) VokGame::instance->AfterReconnected();
  });
  LinkEvents::FriendAdded.Add(
      [](const std::string&) { VokGame::LastFriendTime = Moment::Now().AddSeconds(-kOverduePollSeconds); });
  Props::ServerClock = VokGame::CurrentServerTime;
  LinkEvents::AchievementsLoadedInMenu.Add([] {
    if (VokGame::instance) VokGame::instance->mainMenu->FullAchievements->Get<AchievementsContent>().LoadAchievements();
  });
  LinkEvents::AchievementUnlocked.Add(AchievementUnlockedWindow::Show);
  LinkEvents::ExperienceGained.Add(XPChangedWindow::Show);
  LinkEvents::PrivateMessageSent.Add([] {
    auto* window = Stage::Find<PrivateMessagesWindow>();
    if (window && window->ListPage->IsActive()) window->ReloadMyMessages();
  });
  LinkEvents::PrivateMessageReceived.Add([] {
    if (VokGame::instance) VokGame::instance->mainMenu->UpdateMyMessagesCounter();
  });
  LinkEvents::PrivateMessageReceived.Add([] { SoundSystem::PlayBubbleSound(1); });
  LinkEvents::FriendAdded.Add([](const std::string& playerId) {
    for (auto* profile : Stage::FindAll<QXPlayerProfile>()) profile->TurnIntoFriend(playerId);
  });
  LinkEvents::FriendRequestReceived.Add(GotafriendMessage::FriendRequestReceived);
  LinkEvents::Invited.Add(InviteToast::Show);
}

}  // namespace kib
