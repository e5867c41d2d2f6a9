/*
 * Holds the helpers that take time, each of which starts a routine on an owner and returns at
 * once. The two animations run on the node itself and drive its scale together with a Fade, which
 * is added when the node has none. Their steps are scaled by the frame time, so the duration does
 * not depend on the frame rate.
 */
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "services/extensions.hpp"

namespace kib::Extensions {
namespace {

constexpr float kOvershoot = 1.1f;
/// How much slower the way between the peak and the resting scale is.
constexpr float kSettleSlowdown = 6;

Routine RunLate(float seconds, Action task) {
  co_await Seconds(seconds);
  // Only errors derived from std::exception are dropped. An empty task is skipped.
  try {
    if (task) task();
  } catch (const std::exception&) {
    // What the task was meant for may be gone by now, which is no fault.
  }
}

// With a final scale of 1 and a speed of 4, it grows to 1.1 in about 0.28 seconds and settles back
// in about 0.15. The fade is complete at the peak.
Routine ShowUp(Ref<Fade> fade, float speed, float finalScale) {
  const float peak = finalScale * kOvershoot;
  for (float scale = 0; scale < peak; scale += speed * Time::Delta()) {
    fade->Alpha = scale / peak;
    fade->GetNode().SetScale(scale);
    co_await EndOfFrame();
  }
  fade->Alpha = 1;
  for (float scale = peak; scale > finalScale; scale -= speed / kSettleSlowdown * Time::Delta()) {
    fade->GetNode().SetScale(scale);
    co_await EndOfFrame();
  }
}

// A node whose scale is already 0 passes both loops without a step, so nothing is divided by 0 and
// `onFinish` runs straight away.
Routine Hide(Ref<Fade> fade, float speed, Action onFinish) {
  const float initial = fade->GetNode().Scale().x;
  const float peak = initial * kOvershoot;
  for (float scale = initial; scale < peak; scale += speed / kSettleSlowdown * Time::Delta()) {
    fade->GetNode().SetScale(scale);
    co_await EndOfFrame();
  }
  for (float scale = peak; scale > 0; scale -= speed * Time::Delta()) {
    // Measured against the initial scale, so the node stays opaque on the way down from the peak:
    // from an initial 1, a scale of 1.05 is clamped to 1, and 0.5 gives 0.5.
    fade->Alpha = Clamp01(scale / initial);
    fade->GetNode().SetScale(scale);
    co_await EndOfFrame();
  }
  fade->Alpha = 0;
  if (onFinish) onFinish();
}

}  // namespace

void RunWithDelay(RoutineOwner owner, float waitSeconds, Action delayedTask) {
  owner.Start(RunLate(waitSeconds, std::move(delayedTask)));
}

void GetRequest(RoutineOwner owner, std::string requestUrl, TextCallback onFinish) {
  owner.Start(RoutineHelpers::GetRequestRoutine(std::move(requestUrl), std::move(onFinish)));
}

void DownloadSprite(RoutineOwner owner, std::string requestUrl, SpriteCallback onFinish) {
  owner.Start(RoutineHelpers::DownloadSpriteRoutine(std::move(requestUrl), std::move(onFinish)));
}

void ShowUpAnimated(Node& node, float speed, float finalScale) {
  node.SetActive(true);
  RoutineOwner(node).Start(ShowUp(node.GetOrAdd<Fade>(), speed, finalScale));
}

void HideAnimated(Node& node, float speed, Action onFinish) {
  node.SetActive(true);
  RoutineOwner(node).Start(Hide(node.GetOrAdd<Fade>(), speed, std::move(onFinish)));
}

}  // namespace kib::Extensions
