/*
 * Runs the visual effects of a card: the turn to its other side, pops of its numbers and color,
 * the ticking antenna and the explosion. Most are routines that advance once per frame, and flags
 * such as `isRotating` and `isShaking` tell the rest of the card that one is under way. The
 * ticking state is also noted in the scene under the card's UID.
 */
#include "base/log.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "table/card_face.hpp"
#include "table/qx_card.hpp"
#include "table/shake.hpp"

namespace kib {
namespace {

constexpr float kTurnOverSpeed = 300;
constexpr PopShape kNumberPop{.from = 1, .peak = 1.2f, .growth = 1.5f, .shrinkage = 1.5f};
constexpr PopShape kColorSwell{.from = 1, .peak = 1.1f, .growth = 1, .shrinkage = 0.4f};

constexpr Vec2 kAntennaPosition{9.84f, 222.1f};
constexpr float kAntennaScale = 0.8f;

constexpr char kExplodeCover[] = "ExplodeCover";
constexpr float kExplodeCoverFadeSpeed = 0.3f;

Routine TurnAboutY(Ref<Node> node, float from, float to) {
  // The angle has to fall from `from` to `to`; a quarter turn at speed 300 takes 0.3 seconds. The
  // tilt about z is read anew each frame, so it can change during the turn.
  for (float angle = from; angle > to; angle -= kTurnOverSpeed * Time::Delta()) {
    node->SetRotation({.y = angle, .z = node->Angle()});
    co_await NextFrame();
  }
}

}  // namespace

void QXCard::FlipSide(int side, bool animated, Action afterDone, bool force) {
  if (animated) {
    StartRoutine(FlipRoutine(side, std::move(afterDone), force));
    return;
  }
  LoadCardContent(side, force);
  if (afterDone) afterDone();
}

Routine QXCard::FlipRoutine(int side, Action afterDone, bool force) {
  isRotating = true;
  co_await TurnAboutY(GetNode(), 0, -90);
  // A face that cannot be shown must not leave the card standing on its edge.
  Guard([&] { FlipSide(side, false, afterDone, force); });
  // Both -90 and -270 show the card edge-on, so the jump is not seen, and the new face turns in
  // from the front instead of mirrored.
  co_await TurnAboutY(GetNode(), -270, -360);
  // The last step can stop short of -360, so the turn about y is cleared and just the tilt is
  // kept.
  GetNode().SetRotation({.z = GetNode().Angle()});
  isRotating = false;
}

void QXCard::AnimateNumbers() {
  StopAnimateNumbers();
  const auto& face = cardContent->Get<CardFace>();
  for (const auto& glyph : {face.Corner, face.Middle}) {
    if (glyph) numberAnimationThread = StartRoutine(PopScale(glyph->GetNode(), kNumberPop));
  }
}

void QXCard::ColorAnimation() { StartRoutine(PopScale(GetNode(), kColorSwell)); }

void QXCard::ShowSparklingAntena() {
  Log::Debug("ShowSparklingAntena()");
  // The note lets SetFromIfNessessary bring the antenna back when a hand is filled again.
  GameScene::instance->SetCardNote(UID, kTickingNote);
  isPulsing = true;
  // An antenna that was hidden before is still attached, so it is replayed, not created twice.
  if (SparklingAntena) return SparklingAntena->Get<Animator>().Play("CardSparklingAntenaShow");

  SparklingAntena = GameScene::instance->BombGM_SparklingAntena.Instantiate(GetNode());
  SparklingAntena->SetLocalPosition(kAntennaPosition);
  SparklingAntena->SetScale(kAntennaScale);
}

void QXCard::HideSparklingAntena() {
  GameScene::instance->RemoveCardNote(UID, kTickingNote);
  GetNode().SetScale(RestingScale());
  isPulsing = false;
  if (SparklingAntena) SparklingAntena->Get<Animator>().Play("CardSparklingAntenaHide");
}

void QXCard::Explode() {
  HideSparklingAntena();
  Shake();
  // The named cover marks a running explosion: another call shakes the card again but adds no
  // second cover.
  if (!GetNode().FindChild(kExplodeCover)) StartRoutine(ExplodeRoutine());
}

Routine QXCard::ExplodeRoutine() {
  const Ref<Picture> cover = GameScene::instance->BombGM_BombCover.Instantiate<Picture>(GetNode());
  cover->GetNode().SetName(kExplodeCover);
  // An opaque cover takes a little over 3 seconds to vanish at speed 0.3.
  while (cover->Alpha() > 0) {
    co_await NextFrame();
    cover->SetAlpha(MoveAtSpeed(cover->Alpha(), 0, kExplodeCoverFadeSpeed));
  }
  cover->GetNode().Destroy();
}

void QXCard::Shake() {
  if (IsInHand()) RestartRoutine(shakeThread, ShakeRoutine());
}

void QXCard::StopShaking() {
  isShaking = false;
  // A stopped routine never reaches its own last line, which is why the flag is cleared here by
  // hand.
  shakeThread.Stop();
}

Routine QXCard::ShakeRoutine() {
  isShaking = true;
  // The position is passed as a function, so the shake follows the card's place if the hand is
  // laid out anew meanwhile.
  co_await ShakeSideways(GetNode(), [this] { return GetMyHolderPosition(); });
  isShaking = false;
}

}  // namespace kib
