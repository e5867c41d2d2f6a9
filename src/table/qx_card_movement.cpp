#include "base/random.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "match/game_scene.hpp"
#include "table/card_face.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr float kPulseSpeed = 0.1f;
constexpr float kPulseSwell = 0.05f;
constexpr int kTableScatter = 20;
constexpr int kFullTurn = 360;
constexpr float kPlaceSpeed = 10;
constexpr float kPlaceSoundDistance = 20;
constexpr float kArrivedDistance = 1;
/// Closer than this, in canvas units, a card in the hand settles where its easing would come to rest: the rest of the
/// way moves it by less than the rasteriser tells apart. Its turn is left to creep on: where a card's angle lies just
/// either side of a whole turn decides how it spins when it is played.
constexpr float kRestDistance = 1 / 256.0f;

}  // namespace

void QXCard::UpdateLogic() {
  if (isShaking) return;
  UpdatePulsing();

  Node& node = GetNode();
  if (IsInHand()) {
    if (cardContent) cardContent->Get<CardFace>().PutCornerOnRight(MyHolder->FlipRotation);
    node.SetLocalPosition(ApproachAndRest(node.LocalPosition(), GetMyHolderPosition(), movementSpeed, kRestDistance));
    const float turn = Approach(0.0f, DeltaAngle(node.Angle(), holderRotation), rotationSpeed);
    if (!isRotating) node.SetRotation({.z = node.Angle() + turn});
  }
  const float lift = actualState == QXCardState::InHolderHovered ? hoverPossitionOffset : Offset;
  hoveroffset_ = ApproachAndRest(hoveroffset_, lift, hoverSpeed, kRestDistance);
  if (IsDragging) UpdateDrag();
}

Vec2 QXCard::GetMyHolderPosition() const {
  if (MyHolder->IsLeft) return holderPosition + Vec2{hoveroffset_, 0};
  if (MyHolder->IsRight) return holderPosition - Vec2{hoveroffset_, 0};
  if (MyHolder->IsUp) return holderPosition - Vec2{0, hoveroffset_};
  return holderPosition + Vec2{0, hoveroffset_};
}

float QXCard::RestingScale() const { return MyHolder && actualState != QXCardState::OnTable ? MyHolder->Scale : 1; }

void QXCard::UpdatePulsing() {
  if (isPulsing) GetNode().SetScale(RestingScale() + PingPong(kPulseSpeed * Time::Now(), kPulseSwell));
}

void QXCard::Place() {
  EndDrag();
  if (MyHolder) {
    MyHolder->UnregisterCard(UID);
    MyHolder->ResizeCards();
  }
  if (actualState == QXCardState::OnTable) return;

  actualState = QXCardState::OnTable;
  StopShaking();
  if (cardContent) cardContent->Get<CardFace>().PutCornerOnRight(false);
  GetNode().SetParent(*GameScene::instance->PlacedCardsTransform, Keep::ScreenPose);
  GetNode().SetScale(1);
  RestartRoutine(movementThread, PlaceRoutine());
  ToggleCoverPicture(false);
}

Routine QXCard::PlaceRoutine() {
  const auto draw = [](int low, int high) { return static_cast<float>(Random::Shared().Int(low, high)); };
  normalPosition = {draw(-kTableScatter, kTableScatter), draw(-kTableScatter, kTableScatter)};
  tableRotation = draw(0, kFullTurn);

  Node& node = GetNode();
  bool heard = false;
  float distance = 0;
  do {
    distance = Distance(node.LocalPosition(), normalPosition);
    if (distance < kPlaceSoundDistance && !std::exchange(heard, true)) GameScene::instance->PlaceSound();
    node.SetLocalPosition(Approach(node.LocalPosition(), normalPosition, kPlaceSpeed));
    // Not the shorter way round, so that the card spins as it lands.
    node.SetAngle(Approach(Repeat(node.Angle(), kFullTurn), tableRotation, kPlaceSpeed));
    co_await NextFrame();
  } while (distance > kArrivedDistance);
  node.SetLocalPosition(normalPosition);
}

void QXCard::SettleInHand() {
  EndDrag();
  StopMovementThread();
  fadeOut_.Stop();
  IsDestroying = false;
  if (auto* fade = GetNode().TryGet<Fade>()) fade->Alpha = 1;
  actualState = QXCardState::InHolder;
}

void QXCard::BackToHolder() {
  QXCardHolder& holder = *MyHolder;
  SettleInHand();
  ToggleOwnership(holder.IsMine);
  SetHolder(holder);
  holder.RegisterCard(*this);
  holder.ResizeCards();
}

}  // namespace kib
