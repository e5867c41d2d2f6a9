/*
 * Runs a small avatar panel that eases in, drains a time bar and eases out. Show and Hide share
 * one routine handle, so starting either replaces the other's animation. Step drains the bar
 * separately, and closes nothing when it stops.
 */
#include "match/switch_with.hpp"

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "services/avatars.hpp"
#include "theme/palette.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kDisabledAlpha = 0.1f;
constexpr float kScaleUp = 1.3f;
constexpr float kShownScale = 1.4f;
constexpr float kToggleSeconds = 1;
constexpr float kToggleShare = 0.1f;
constexpr float kShortestBar = 35;
constexpr float kBarSpeed = 50;

}  // namespace

void SwitchWith::Prepare() {
  for (int index = 0; index < kAvatars; ++index) PrepareAvatar(index, 0, "Unnamed", true);
}

void SwitchWith::PrepareAvatar(int index, int avatarid, const std::string& nickname, bool enabled) {
  auto& picture = AvatarItems.at(index)->Get<Picture>();
  // An id of -1 is painted as avatar 0.
  PaintAvatar(picture, avatarid == -1 ? 0 : avatarid);
  picture.SetColor(Palette::White.WithAlpha(enabled ? 1 : kDisabledAlpha));
  avatarsEnabled.at(index) = enabled;
  NameTag(index).Child(0).Get<Label>().SetText(ToUpper(nickname));
}

void SwitchWith::PointerEnter(int playerid) {
  if (avatarsEnabled.at(playerid)) NameTag(playerid).SetActive(true);
}

// Unlike entering, leaving does not ask whether the avatar is enabled, so a tag still goes away if
// its avatar was disabled under the pointer.
void SwitchWith::PointerExit(int playerid) { NameTag(playerid).SetActive(false); }

void SwitchWith::Show() {
  rectTransform->SetScale(kit::IsScaleUpEnabled() ? kScaleUp : 1);
  timeRemaining = kFullBar.x;
  RestartRoutine(toggling_, ToggleWindow(true));
}

void SwitchWith::Step() {
  // The bar stops near a width of 35 instead of emptying: from 403 at 50 a second, that takes
  // about 7.4 seconds.
  if (timeRemaining <= kShortestBar) return;
  timeRemaining -= kBarSpeed * Time::Delta();
  fillValue->SetSize({timeRemaining, kFullBar.y});
}

Routine SwitchWith::ToggleWindow(bool show) {
  if (show) {
    canvasGroup->Alpha = 0;
    rectTransform->SetScale(0);
  }
  for (float elapsed = 0; elapsed <= kToggleSeconds; elapsed += Time::Delta()) {
    // Each frame covers a tenth of the remaining way, so alpha goes 0, 0.1, 0.19 and so on, fast
    // at first. Hiding starts from the current values, even halfway through showing.
    canvasGroup->Alpha = Lerp(canvasGroup->Alpha, show ? 1 : 0, kToggleShare);
    rectTransform->SetScale(Lerp(rectTransform->Scale().x, show ? kShownScale : 0, kToggleShare));
    co_await NextFrame();
  }
  // Only hiding destroys the node, so nothing may use the panel after that routine ends.
  if (!show) GetNode().Destroy();
}

}  // namespace kib
