/*
 * Fades a picture's gradient frame by frame in a routine; a new target restarts it from the
 * gradient reached so far.
 */
#include "widgets/helpers/gradient_background.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "widgets/helpers/gradient_helpers.hpp"

namespace kib {
namespace {

constexpr float kFadeSeconds = 5;

}  // namespace

void GradientBackground::LerpTo(const Gradient& newGradient) { RestartRoutine(fade_, FadeTo(newGradient)); }

void GradientBackground::LerpTo(int skin) { LerpTo(GradientSkins.at(skin)); }

// Takes the target by value, because the coroutine outlives the reference its caller was given.
Routine GradientBackground::FadeTo(Gradient target) {
  for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
    // Blends from the current gradient, not from a fixed start, so the change is quick at first
    // and then slows: a frame of 0.02 seconds covers 2% of what is left.
    actualGradient = GradientHelpers::Lerp(actualGradient, target, Time::Delta());
    RendererGradient->EditStyle().gradient = actualGradient;
    co_await EndOfFrame();
  }
}

}  // namespace kib
