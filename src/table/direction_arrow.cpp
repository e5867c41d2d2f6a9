/*
 * Shows a turning ring that either stays faintly visible or fades in, waits and destroys itself.
 * StartAnim sets the mode and the facing before it starts the fading routine, and Step turns the
 * ring all the while.
 */
#include "table/direction_arrow.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "services/extensions.hpp"

namespace kib {
namespace {

constexpr float kFadeSpeed = 2;
constexpr float kKeptAlpha = 0.35f;
constexpr float kSecondsShown = 2;
constexpr float kKeptTurnSpeed = 50;
constexpr float kPassingTurnSpeed = 100;

}  // namespace

void DirectionArrow::DestroyAll() {
  for (DirectionArrow* arrow : Stage::FindAll<DirectionArrow>()) arrow->GetNode().Destroy();
}

void DirectionArrow::StartAnim(int dir, bool forever) {
  IsForever = forever;
  // Half a turn about the vertical axis mirrors the ring, so the same turning in Step looks
  // reversed on the screen.
  GetNode().SetRotation({.y = dir == 0 ? 180.0f : 0.0f});
  StartRoutine(ShowRoutine());
}

void DirectionArrow::SetColor(std::string_view color) { GetNode().Get<Picture>().SetColor(Extensions::ToColor(color)); }

void DirectionArrow::Step() {
  const float speed = IsForever ? kKeptTurnSpeed : kPassingTurnSpeed;
  GetNode().SetAngle(Repeat(GetNode().Angle() + speed * Time::Delta(), 360));
}

Routine DirectionArrow::ShowRoutine() {
  const Ref<Fade> fade = GetNode().Get<Fade>();
  // At 2 a second, a passing arrow needs about half a second and a kept one about 0.18. The loop
  // stops short of its limit, so the fade-out below first sets the alpha to exactly 1.
  for (float alpha = 0; alpha < (IsForever ? kKeptAlpha : 1); alpha += kFadeSpeed * Time::Delta()) {
    fade->Alpha = alpha;
    co_await NextFrame();
  }
  if (IsForever) co_return;

  co_await Seconds(kSecondsShown);
  for (fade->Alpha = 1; fade->Alpha > 0; fade->Alpha = MoveAtSpeed(fade->Alpha, 0, kFadeSpeed)) co_await NextFrame();
  GetNode().Destroy();
}

}  // namespace kib
