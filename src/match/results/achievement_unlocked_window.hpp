#pragma once

#include <deque>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class Label;
class Picture;

/// Slides in over any scene with each unlocked achievement in turn. Its first child is the sliding panel, which rests
/// at the top right.
class AchievementUnlockedWindow final : public Component {
 public:
  static void Show(int index);
  void ShowNextOrDestroy();

  /// What a scene change cuts off waits for the next notice.
  static inline std::deque<int> WhatToShow;

  std::vector<Sprite> AchievementSprites;
  Ref<Picture> AchievementImage;
  Ref<Label> AchievementDescription;
  ClipPtr NotifySound;

 private:
  Routine Slide();
};

}  // namespace kib
