#pragma once

#include "catalogue/achievement.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

/// The icon of a completed achievement in a profile.
class QXProfileAchievement final : public Component {
 public:
  /// Tells what it is for, and how many players have it.
  void Explain() const;

  Achievement AchievementInfo;
  Sprite AchievementSprite;
};

}  // namespace kib
