#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
class QXButton;

/// The parts of one row of the achievements screen.
class AchievementRow final : public Component {
 public:
  static constexpr Vec2 kBarSize{360, 36};
  /// Of the middle of the caption and the description, from the row's left edge.
  static constexpr float kTextX = 737.56f;

  Ref<Picture> Icon;
  Ref<Label> Caption;
  Ref<Label> Description;
  Ref<Picture> Bar;
  Ref<Picture> Fill;
  Ref<Label> ProgressText;
  Ref<Label> UnlockedBy;
  Ref<QXButton> ClaimButton;
  Ref<Label> ClaimCaption;
  Ref<Label> RewardText;
};

}  // namespace kib
