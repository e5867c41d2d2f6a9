#include "match/results/achievement_unlocked_window.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/slide.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr float kVolume = 0.25f;
constexpr float kRestSeconds = 2;

}  // namespace

void AchievementUnlockedWindow::Show(int index) {
  WhatToShow.push_back(index);
  if (Stage::Find<AchievementUnlockedWindow>()) return;
  ResourceCache::Create<AchievementUnlockedWindow>("AchUnlocked", Stage::Root()).ShowNextOrDestroy();
}

void AchievementUnlockedWindow::ShowNextOrDestroy() {
  if (WhatToShow.empty()) return GetNode().Destroy();
  const int index = WhatToShow.front();
  WhatToShow.pop_front();
  if (index < 0 || index >= std::min(std::ssize(AchievementSprites), std::ssize(Props::Achievements))) {
    return GetNode().Destroy();
  }
  AchievementImage->SetSprite(AchievementSprites[index]);
  AchievementDescription->SetText(ToUpper(Props::Achievements[index].Caption) + ".");
  SoundSystem::PlayOneShot(NotifySound, kVolume);
  StartRoutine(Slide());
}

/// Down from above its resting place, and back up. A step that would reach the end is not taken: the panel rests
/// just short of its place, and takes it only after the rest, and it goes on up from there.
Routine AchievementUnlockedWindow::Slide() {
  const Ref<Node> panel = GetNode().Child(0);
  const auto place = [&panel](float y) { panel->SetAnchoredPosition({panel->AnchoredPosition().x, y}); };
  float y = NoticeSlide::kHiddenY;
  place(y);
  while ((y -= NoticeSlide::kSpeed * Time::Delta()) > 0) {
    place(y);
    co_await NextFrame();
  }
  co_await Seconds(kRestSeconds);
  y = 0;
  place(y);
  while ((y += NoticeSlide::kSpeed * Time::Delta()) < NoticeSlide::kHiddenY) {
    place(y);
    co_await NextFrame();
  }
  ShowNextOrDestroy();
}

}  // namespace kib
