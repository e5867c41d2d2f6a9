#include "app/link_wiring.hpp"

#include <utility>

#include "net/link_events.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {

void WireLinkEvents() {
  static bool wired = false;
  if (std::exchange(wired, true)) return;

  LinkEvents::NoticeGiven.Add([](const Notice& notice) {
    MessageBox::Show(notice.caption, notice.text, Translator::Get("BTN_WHATEVER"))
        .YesButton->SetActive(notice.hasButton);
  });
  // TODO(ServerRestartCanvas): RestartAnnounced -> reuse or make the notice, SetText; RestartCalledOff -> destroy it.
  // TODO(VokGame): ConnectionFailed -> ConnectionProblem() if the controller is active in the scene; one box at most.
  // TODO(VokGame): ReconnectedInMenu -> AfterReconnected().
  // TODO(VokGame): FriendAdded -> LastFriendTime = 50 s ago. Also set Props::ServerClock to CurrentServerTime.
  // TODO(AchievementsContent): AchievementsLoadedInMenu -> LoadAchievements().
  // TODO(AchievementUnlockedWindow): AchievementUnlocked -> Show(index).
  // TODO(XPChangedWindow): ExperienceGained -> Show(before, after, doubled).
  // TODO(PrivateMessagesWindow): PrivateMessageSent -> ReloadMyMessages() on an open window that shows its list.
  // TODO(MainMenu): PrivateMessageReceived -> UpdateMyMessagesCounter() in the menu scene.
  LinkEvents::PrivateMessageReceived.Add([] { SoundSystem::PlayBubbleSound(1); });
  // TODO(QXPlayerProfile): FriendAdded -> TurnIntoFriend(playerId) on an open profile.
  // TODO(GotafriendMessage): FriendRequestReceived -> FriendRequestReceived(request).
  // TODO(InviteToast): Invited -> Show(directCode, playerName).
}

}  // namespace kib
