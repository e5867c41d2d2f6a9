/*
 * Eases the knob and the colours towards the state in `Checked`, starting from wherever they are,
 * so a flip halfway simply turns them round.
 */
#include "widgets/ui_switch_button.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"

namespace kib {
namespace {

constexpr float kOnStop = 21.2f;
constexpr float kOffStop = -21.3f;
constexpr float kSlideRate = 10;
constexpr float kColorRate = 20;

}  // namespace

void UISwitchButton::Step() {
  Node& knob = Bullet->GetNode();
  const Vec2 position = knob.AnchoredPosition();
  knob.SetAnchoredPosition({Approach(position.x, Checked ? kOnStop : kOffStop, kSlideRate), position.y});
  Background->SetColor(
      Approach(Background->GetColor(), Checked ? EnabledBackgroundColor : DisabledBackgroundColor, kColorRate));
  Bullet->SetColor(Approach(Bullet->GetColor(), Checked ? EnabledBulletColor : DisabledBulletColor, kColorRate));

  // The icon is touched only when the state differs from the last one seen. As `lastState` begins
  // as false, a switch created checked gets its icon on the first step.
  if (std::exchange(lastState, Checked) == Checked) return;
  BulletIcon->SetSprite(Checked ? EnabledSprite : DisabledSprite);
  BulletIcon->SetNativeSize();
}

}  // namespace kib
