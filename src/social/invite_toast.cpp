/*
 * Stacks lobby invitations at the top of the canvas and carries out the player's answer. Show
 * claims a place in heldPlaces_, Step moves and fades the toast towards its targets, and Hide only
 * changes those targets and schedules the destruction. The place is given back by the destructor,
 * so a toast that is still fading keeps its slot.
 */
#include "social/invite_toast.hpp"

#include <bit>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/player_text.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr Vec2 kEntry{0, -500};
constexpr Vec2 kExit{0, 150};
constexpr float kFirstSlotY = -50;
// Place 0 hangs at -50 and place 5 at -50 - 170 * 5 = -900. A seventh would be at -1070, at the
// very bottom of the canvas.
constexpr float kSlotHeight = 170;
/// The places that fit on the canvas, which is 1080 units high.
constexpr int kMostToasts = 6;
constexpr float kShownSeconds = 10;
constexpr float kHidingSeconds = 0.5f;
constexpr int kOrderInShop = 5;
constexpr int kInvitationsBeforeBlocking = 3;

void JoinFromTheMenu(const std::string& directCode) {
  VokGame::DirectJoin = directCode;
  Settings().SetInt(SettingKey::kForceLogin, 1);
}

}  // namespace

InviteToast::~InviteToast() {
  // A toast that Show did not make has place -1, and shifting by a negative number is undefined.
  if (place_ >= 0) heldPlaces_ &= ~(1u << place_);
}

void InviteToast::Show(const std::string& directCode, const std::string& playerName) {
  // A toast that went before one below it leaves a gap, which the next one fills rather than cover one that shows.
  // A flood of invitations would bury the screen under toasts that nobody can see, and slow every frame.
  const int place = std::countr_one(heldPlaces_);
  // The count of low set bits is the first free place: with 0, 1 and 3 held the bits are 1011,
  // which gives 2. Leaving here, before the toast is created, means that no bit, sound or count is
  // spent on it.
  if (place >= kMostToasts) return;
  auto& toast = ResourceCache::Create<InviteToast>("QXInviteToast", Stage::Get("Canvas"));
  toast.place_ = place;
  heldPlaces_ |= 1u << place;
  toast.GetNode().SetAnchoredPosition(kEntry);
  toast.DescriptionText->SetText(ToUpper(NameAsTyped(playerName)) + "'S LOBBY.");
  toast.DirectCode = directCode;
  toast.anchoredPosition = {0, kFirstSlotY - kSlotHeight * static_cast<float>(place)};
  SoundSystem::PlayOneShot(toast.InviteSound);
  ++InviteCount;
  if (VokGame::LoadedLevel() == SceneIndex::kShop) toast.GetNode().Add<Canvas>(kOrderInShop);
}

void InviteToast::Step() {
  GetNode().SetAnchoredPosition(Approach(GetNode().AnchoredPosition(), anchoredPosition, ShowSpeed));
  float& alpha = GetNode().Get<Fade>().Alpha;
  alpha = Approach(alpha, actualAlpha, AlphaSpeed);
  elapsedTime += Time::Delta();
  if (elapsedTime >= kShownSeconds) Hide();
}

void InviteToast::Hide() {
  actualAlpha = 0;
  // Starts the clock over, or Step would find the time still up in each remaining frame and
  // schedule another destruction.
  elapsedTime = 0;
  anchoredPosition = kExit;
  kit::StopTakingInput(GetNode());
  After(kHidingSeconds, [this] { GetNode().Destroy(); });
}

void InviteToast::AcceptClicked() {
  switch (VokGame::LoadedLevel()) {
    case SceneIndex::kMenu:
      Connection::Send("JoinDirectly", DirectCode);
      break;
    case SceneIndex::kShop:
      JoinFromTheMenu(DirectCode);
      Courtains::ChangeScene(SceneIndex::kReset);
      break;
    case SceneIndex::kMatch:
      // The answer gets its own copy of the code, since this toast is destroyed half a second
      // later, while the question may still be open.
      MenuNotices::Confirm("JOIN_ANOTHER_ROOM_TITLE", "JOIN_ANOTHER_ROOM_MESSAGE", "BTN_JOIN", "BTN_STAY",
                           [code = DirectCode] {
                             JoinFromTheMenu(code);
                             GameScene::instance->StartLeaving();
                           });
      break;
    default:
      break;
  }
  Hide();
}

// InviteCount rises in Show, so accepted and expired toasts count as well: from the third toast of
// the run on, a refusal also offers to block invitations.
void InviteToast::DeclineClicked() {
  Hide();
  if (InviteCount < kInvitationsBeforeBlocking) return;
  MenuNotices::Confirm("BLOCK_INVITATIONS_TITLE", "BLOCK_INVITATIONS_MESSAGE", "BTN_YES", "BTN_NO",
                       [] { Connection::Send("BlockInvitations"); });
}

}  // namespace kib
