#pragma once

#include <vector>

#include "base/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "platform/audio_clip.hpp"

namespace kib {

class Animator;
class Picture;

/// The hand of one tomato throw, made from the template "TomatoThrower". It bursts the tomato at its target and then
/// destroys itself. Positions are in world units.
class HandThrower final : public Component {
 public:
  void FacePosition(Vec2 position);
  /// An unknown variation destroys the thrower.
  void Throw(int variation);
  /// The tomato leaves the hand.
  void AnimationMiddle();
  /// With a `LockingObject`, takes the tomato away from the animation.
  void ManualAimRequest();
  /// Above -360 and up to 180 degrees.
  static float WrapAngle(float angle);

  /// A moving target for the tomato to follow.
  Ref<Node> LockingObject;
  Vec2 FinalPosition;
  bool IsUp = false;
  Action OnThrowFinished;
  float manualspeed = 10;

  Ref<Node> Tomato;
  Ref<Animator> Controller;
  std::vector<Ref<Picture>> SpashSprites;
  std::vector<Ref<Picture>> HandSprites;
  Ref<Picture> VariationImage;
  std::vector<Color> VariationColors;
  std::vector<Sprite> VariationSprites;
  ClipPtr SplatSound;

 private:
  static constexpr float kFarAway = 999;

  void Step() override;
  void WatchFlight();
  void ChaseTarget();
  void Arrive();
  Routine Splash(Ref<Picture> image);
  Routine FadeHandOut();

  bool checkdistance_ = false;
  float bestdistance_ = kFarAway;
  int variation_ = 0;
};

}  // namespace kib
