/*
 * Runs the escape menu from its opening to its removal. `Show` and `Hide` drive one routine that
 * moves opacity and scale towards 1 or 0, and the routine destroys the node once it has reached 0.
 * The four entries go through `Choose`, which plays the sound, runs the action and then hides the
 * menu.
 */
#include "services/windows/esc_menu.hpp"

#include <numbers>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "net/connection.hpp"
#include "services/sound_system.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

// Long enough for both movements: the fade from 0 to 1 takes about 0.33 seconds and the scale, at
// about 2.9 units a second, about 0.35.
constexpr float kAnimationSeconds = 0.5f;
constexpr float kFadeSpeed = 3;
/// Five units a second along the diagonal of three axes.
constexpr float kScaleSpeed = 5 / std::numbers::sqrt3_v<float>;

}  // namespace

void ESCMenu::Show() {
  RestartRoutine(animation_, Animation(1));
  UpdateMyMessagesCounter();
}

void ESCMenu::Hide() {
  // A second call must not restart the closing animation, which would delay the removal.
  if (std::exchange(IsHiding, true)) return;
  kit::StopTakingInput(GetNode());
  RestartRoutine(animation_, Animation(0));
}

void ESCMenu::UpdateMyMessagesCounter() {
  const int count = Connection::UnseenMessages();
  MessagesCounter->SetActive(count > 0);
  MessagesCounter->Child(0).Get<Label>().SetText(std::to_string(count));
}

void ESCMenu::FriendsClicked() {
  Choose([this] { Connection::ShowFriendList(Origin); });
}

void ESCMenu::MessagesClicked() {
  Choose([this] { Connection::OpenMyMessagesCanvas(Origin); });
}

void ESCMenu::OptionsClicked() {
  Choose([this] { Connection::ShowOptionsMenu(Origin); });
}

void ESCMenu::LeaveClicked() { Choose(LeaveScene); }

void ESCMenu::Choose(const Action& action) {
  SoundSystem::PlayClickSound();
  // The action comes first, while the menu and its `Origin` surely exist.
  action();
  Hide();
}

Routine ESCMenu::Animation(float target) {
  for (float elapsed = 0; elapsed <= kAnimationSeconds; elapsed += Time::Delta()) {
    Group->Alpha = MoveAtSpeed(Group->Alpha, target, kFadeSpeed);
    Buttons->SetScale(MoveAtSpeed(Buttons->Scale().x, target, kScaleSpeed));
    co_await EndOfFrame();
  }
  // Sets the exact end values, whatever the frame times were. The test for 0 below relies on the
  // callers' exact 1 and 0.
  Group->Alpha = target;
  Buttons->SetScale(target);
  if (target == 0) GetNode().Destroy();
}

}  // namespace kib
