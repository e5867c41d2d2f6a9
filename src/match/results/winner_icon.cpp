/*
 * Pops the badge in or shrinks it to nothing through one shared routine handle, while the rays
 * turn every frame.
 */
#include "match/results/winner_icon.hpp"

#include "engine/animation/pop_scale.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

constexpr float kScaleSpeed = 5;
constexpr PopShape kPop{.peak = 1.2f, .growth = kScaleSpeed, .shrinkage = kScaleSpeed};
constexpr float kRaysTurnSpeed = 10;

}  // namespace

void WinnerIcon::ShowIcon() { RestartRoutine(currentAnimation, PopScale(thisTransform, kPop)); }

void WinnerIcon::HideIcon() {
  // Starting from the current scale lets a hide cut into an unfinished pop without a jump.
  RestartRoutine(currentAnimation, ScaleSteadily(thisTransform, thisTransform->Scale().x, 0, kScaleSpeed));
}

void WinnerIcon::Step() { raysTransform->SetAngle(raysTransform->Angle() + kRaysTurnSpeed * Time::Delta()); }

}  // namespace kib
