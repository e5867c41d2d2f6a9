#include "match/results/achievement_unlocked_window.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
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

Routine AchievementUnlockedWindow::Slide() {
  co_await NoticeSlide::In(GetNode().Child(0));
  co_await Seconds(kRestSeconds);
  co_await NoticeSlide::Out(GetNode().Child(0));
  ShowNextOrDestroy();
}

}  // namespace kib
