/*
 * Plays one wave as a chain of routines. `PaintAndShow` sets the starting pose and colours and
 * starts `Wave`, which awaits each move and turn before the next, then unlinks the hand from its
 * owner and destroys the node.
 */
#include "lobby/waving_hand.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_avatar_item.hpp"

namespace kib {
namespace {

constexpr float kLoweredY = -130;
constexpr float kRaisedY = -61.1f;
constexpr float kSwingDegrees = 5;
constexpr int kSwings = 7;

}  // namespace

void WavingHand::PaintAndShow(float offsetX, Color tshirtColor, Color handColor, CreateAvatarItem& owner) {
  HandTransform->SetLocalPosition({offsetX, kLoweredY});
  HandImage->SetColor(handColor);
  TshirtImage->SetColor(tshirtColor);
  ownerPanel = owner;
  StartRoutine(Wave());
}

Routine WavingHand::Wave() {
  co_await MoveTo(kRaisedY);
  co_await TurnTo(kSwingDegrees);
  // Each swing is two turns of 10 degrees; at 75 degrees a second the seven take about 1.9
  // seconds.
  for (int swing = 0; swing < kSwings; ++swing) {
    co_await TurnTo(-kSwingDegrees);
    co_await TurnTo(kSwingDegrees);
  }
  co_await TurnTo(0);
  co_await MoveTo(kLoweredY);
  // The owner's link has to be cleared before the node goes, or it would still name a destroyed
  // hand.
  ownerPanel->WavingHand = nullptr;
  GetNode().Destroy();
}

Routine WavingHand::MoveTo(float height) {
  // The exact comparison relies on `MoveAtSpeed` stopping at the target and not stepping past it.
  for (Vec2 position = HandTransform->LocalPosition(); position.y != height;) {
    co_await NextFrame();
    position.y = MoveAtSpeed(position.y, height, raisespeed);
    HandTransform->SetLocalPosition(position);
  }
}

Routine WavingHand::TurnTo(float angle) {
  while (HandTransform->Angle() != angle) {
    co_await NextFrame();
    HandTransform->SetAngle(MoveAtSpeed(HandTransform->Angle(), angle, shakespeed));
  }
}

}  // namespace kib
