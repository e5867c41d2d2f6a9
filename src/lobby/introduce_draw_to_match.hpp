#pragma once

#include "theme/popup.hpp"

namespace kib {

class Animator;
class Picture;
class UISwitchButton;

/// The introduction "DrawToMatch": a little table that plays a turn with that rule on and off by turns.
class IntroduceDrawToMatch final : public Popup {
 public:
  static constexpr char kRuleOnClip[] = "IntroducingDrawToMatchAnimation";
  static constexpr char kRuleOffClip[] = "IntroducingDrawToMatchAnimationDisabled";
  /// The first cards are in the hand, and the others wait below the table's edge to be drawn.
  static constexpr int kCardsInHand = 3;
  static constexpr float kHandX = -27.7f;
  static constexpr float kHandY = -179;
  static constexpr float kWaitingY = -270;

  void AnimationOnClose() override;

  Ref<Animator> TableAnimator;
  Ref<Node> CardsTransform;
  Ref<Picture> Courtains;
  Ref<UISwitchButton> Switch;

 private:
  void Start() override { StartRoutine(Demonstrate()); }
  Routine Demonstrate();
  Routine FadeCover(float from, float to);
  void ResetCards();
};

}  // namespace kib
