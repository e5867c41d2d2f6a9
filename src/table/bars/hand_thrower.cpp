/*
 * Plays a throw from the hand's movement to the splashes on the target. Throw starts the clip,
 * AnimationMiddle opens the flight, and Step then watches for the hit each frame; Arrive starts
 * the splashes and calls OnThrowFinished, while FadeHandOut ends by destroying the node. The
 * target is the position given to FacePosition or, with LockingObject set, wherever that object is
 * now.
 */
#include "table/bars/hand_thrower.hpp"

#include "base/random.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr float kFlightAnimationSpeed = 4.7f;
constexpr float kHitDistance = 0.15f;
constexpr float kChaseHitDistance = 0.01f;
constexpr float kChaseStartSpeed = 3;
constexpr float kChaseTopSpeed = 25;
constexpr float kChaseAcceleration = 2.5f;
constexpr float kChaseSpin = 150;
constexpr float kSplashGrowth = 3;
constexpr float kFadeSpeed = 3;
constexpr float kSplatVolume = 0.025f;

}  // namespace

// Turns angles from 0 to 360 into the range above -180 up to 180: 270 becomes -90, and 180 stays.
// Angles below -180 aren't folded, so the caller applies Repeat first.
float HandThrower::WrapAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle > 180 ? angle - 360 : angle;
}

void HandThrower::FacePosition(Vec2 position) {
  FinalPosition = position;
  const Vec2 way = position - GetNode().WorldPosition();
  const float heading = way.Length() > 1e-5f ? Degrees(std::atan2(way.y, way.x)) : 0;
  // Angle 0 points up. For a target straight to the right the heading is 0, Repeat turns -90 into
  // 270, and WrapAngle gives -90.
  const float angle = WrapAngle(Repeat(heading - 90, 360));
  // The half turn about y mirrors the hand, so the sign of z is forced to suit. With IsUp and a
  // target up and to the left, the heading of 135 gives 45, applied as -45.
  if (IsUp && way.x < 0) {
    GetNode().SetRotation({.y = 180, .z = -std::abs(angle)});
  } else if (!IsUp && way.x > 0 && way.y != 0) {
    GetNode().SetRotation({.y = 180, .z = std::abs(angle)});
  } else {
    GetNode().SetRotation({.z = angle});
  }
}

void HandThrower::Throw(int variation) {
  // Both lists are checked because the sprite is used here and the colour later, in Splash. A
  // number outside either one removes the thrower without calling OnThrowFinished.
  if (variation < 0 || variation >= std::ssize(VariationSprites) || variation >= std::ssize(VariationColors)) {
    GetNode().Destroy();
    return;
  }
  VariationImage->SetSprite(VariationSprites[variation]);
  variation_ = variation;
  // Ends the fade of an earlier throw, which would otherwise destroy the node in the middle of
  // this one.
  StopRoutines();
  bestdistance_ = kFarAway;
  checkdistance_ = false;
  Tomato->SetActive(true);
  Controller->SetEnabled(true);
  Controller->Speed = 1;
  Controller->Restart("Throw");
}

void HandThrower::AnimationMiddle() {
  Controller->Speed = kFlightAnimationSpeed;
  // Neither a plain flight nor a chase can arrive before this is set.
  checkdistance_ = true;
  StartRoutine(FadeHandOut());
}

void HandThrower::ManualAimRequest() {
  if (!LockingObject) return;
  manualspeed = kChaseStartSpeed;
  // The clip must not go on moving what ChaseTarget now places by hand.
  if (Controller) Controller->Remove();
}

void HandThrower::Step() {
  if (LockingObject) {
    ChaseTarget();
  } else if (checkdistance_) {
    WatchFlight();
  } else {
    // The match is still shrinking the thrower, which would pull the splashes off their target.
    for (const Ref<Picture>& image : SpashSprites) image->GetNode().SetWorldPosition(FinalPosition);
  }
}

void HandThrower::WatchFlight() {
  const float distance = Distance(Tomato->WorldPosition(), FinalPosition);
  const float before = std::exchange(bestdistance_, distance);
  // The second test catches a projectile that passes the target between two frames: 0.4 followed
  // by 0.6 counts as a hit, though neither is below 0.15. The first frame can't trigger it,
  // because Throw sets the previous distance to kFarAway.
  if (distance < kHitDistance || distance > before) Arrive();
}

void HandThrower::ChaseTarget() {
  FinalPosition = LockingObject->WorldPosition();
  manualspeed = Approach(manualspeed, kChaseTopSpeed, kChaseAcceleration);
  Tomato->SetAngle(Tomato->Angle() + kChaseSpin * Time::Delta());
  Tomato->SetWorldPosition(MoveAtSpeed(Tomato->WorldPosition(), FinalPosition, manualspeed));
  if (checkdistance_ && Distance(Tomato->WorldPosition(), FinalPosition) < kChaseHitDistance) Arrive();
}

void HandThrower::Arrive() {
  for (const Ref<Picture>& image : SpashSprites) StartRoutine(Splash(image));
  Tomato->SetActive(false);
  // Cleared before the callback, so that the next Step doesn't report the same hit again.
  checkdistance_ = false;
  if (OnThrowFinished) OnThrowFinished();
}

Routine HandThrower::Splash(Ref<Picture> image) {
  image->SetActive(true);
  // The alpha goes back to 1 because an earlier splash leaves the picture faded out.
  image->SetColor(VariationColors[variation_].WithAlpha(1));
  image->GetNode().SetWorldPosition(FinalPosition);
  image->GetNode().SetAngle(static_cast<float>(Random::Shared().Int(0, 270)));
  SoundSystem::PlayOneShot(SplatSound, kSplatVolume);
  co_await ScaleSteadily(image->GetNode(), 0, 1, kSplashGrowth);
  co_await Seconds(Random::Shared().Float(1, 1.2f));
  while (image->Alpha() > 0) {
    image->SetAlpha(MoveAtSpeed(image->Alpha(), 0, kFadeSpeed));
    co_await NextFrame();
  }
  image->SetActive(false);
}

Routine HandThrower::FadeHandOut() {
  co_await Seconds(0.5);
  for (float alpha = 1; alpha > 0; alpha -= kFadeSpeed * Time::Delta()) {
    for (const Ref<Picture>& image : HandSprites) {
      image->SetAlpha(alpha);
      co_await NextFrame();
    }
  }
  for (const Ref<Picture>& image : HandSprites) image->SetAlpha(0);
  // Leaves the splashes time to play before the node goes. A new Throw during this wait cancels
  // the removal.
  co_await Seconds(3);
  GetNode().Destroy();
}

}  // namespace kib
