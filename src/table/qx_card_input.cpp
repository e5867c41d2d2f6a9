/*
 * Turns pointer events on a card into hovers and plays. While the scene is acting, its actor gets
 * them instead. Otherwise a press on an own card in the hand plays it or begins a drag, which
 * UpdateDrag follows until the button is released. A direct press and a drop on the zone both end
 * in Play, which places the card locally before telling the server.
 */
#include "engine/scene/input.hpp"
#include "match/game_actor.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr float kSelectVolume = 0.1f;
constexpr float kSelectPitchStep = 0.05f;
constexpr float kHighestSelectPitch = 1.5f;

// A stored setting wins; without one, phones drag and other platforms play on the press.
bool IsPlayedByDragging() { return Settings().GetInt("DragEnabled", VokGame::IsPhone() ? 1 : 0) != 0; }

}  // namespace

void QXCard::OnPointerEnter(const PointerEvent&) {
  GameScene& game = *GameScene::instance;
  if (game.IsActing()) return game.ActualGameActor->OnCardHover(*this);
  if (!isMine || actualState != QXCardState::InHolder || !GameScene::MatchInitialized) return;

  // A card that slides under a resting pointer stays down.
  const Vec2 pointer = Input::PointerScreenPosition();
  // The position is kept on the hand, not the card, so it also covers a neighbour that slides in.
  if (std::exchange(MyHolder->lastHoverPosition, pointer) == pointer) return;

  ToggleHoverState(true);
  SoundSystem::PlayOneShot(game.SelectCardSound, kSelectVolume, game.SelectCardPitch);
  // Tested before the step is added, so the pitch can pass the limit by less than one step.
  if (game.SelectCardPitch < kHighestSelectPitch) game.SelectCardPitch += kSelectPitchStep;
  if (Picture* field = ColorField()) game.ApplyShineMaterial(*field);
  game.LocalPlayerHoverChanged(UID);
}

void QXCard::OnPointerExit(const PointerEvent&) {
  GameScene& game = *GameScene::instance;
  if (game.IsActing()) return game.ActualGameActor->OnCardLeave(*this);
  if (!isMine || !GameScene::MatchInitialized) return;
  ToggleHoverState(false);
  if (Picture* field = ColorField()) game.ApplyNormalMaterial(*field);
}

void QXCard::OnPointerDown(const PointerEvent& event) {
  if (Connection::instance && Connection::instance->Reconnecting) return;
  GameScene& game = *GameScene::instance;
  if (game.IsActing()) return game.ActualGameActor->OnCardClick(*this);
  if (!GameScene::MatchInitialized || !event.IsPrimary()) return;

  // Checked before ownership, so the card need not be in the player's hand. Clearing the flag here
  // keeps a second press from asking again.
  if (std::exchange(FastPickable, false)) return Connection::Send("FastPickCard", CardData->UID);
  if (!isMine || !IsInHand()) return;
  // A drag may begin while input is blocked, because UpdateDrag checks that at the release; a
  // direct play must check it now.
  if (IsPlayedByDragging()) {
    BeginDrag();
  } else if (!game.IsInputBlocked()) {
    Play();
  }
}

void QXCard::Play() {
  Place();
  Connection::Send("PlaceCard", CardData->UID);
}

void QXCard::BeginDrag() {
  GameScene::instance->ToggleDragDropIndicator(true);
  IsDragging = true;
  // Read before the card comes to the front, which changes the index.
  DragStartChildIndex = GetNode().SiblingIndex();
  GetNode().BringToFront();
}

void QXCard::UpdateDrag() {
  GetNode().SetCanvasPosition(Input::PointerCanvasPosition());
  const Ref<Node>& zone = DragDropCardIndicator::Rect;
  if (zone && Extensions::Overlaps(GetNode(), *zone, true)) {
    DragDropCardIndicator::CardEntered(*this);
  } else {
    DragDropCardIndicator::CardLeft();
  }
  if (Input::IsHeld(PointerButton::Primary)) return;

  const bool dropped = DragDropCardIndicator::AttachedCard == this && !GameScene::instance->IsInputBlocked();
  EndDrag();
  if (dropped) {
    Play();
  } else {
    // Only the drawing order is restored here; UpdateLogic then glides the card back to its place
    // in the fan.
    GetNode().SetSiblingIndex(DragStartChildIndex);
  }
}

// Does nothing without a drag, so Place and SettleInHand can call it unconditionally, even after
// UpdateDrag has already ended the drag.
void QXCard::EndDrag() {
  if (!std::exchange(IsDragging, false) || !GameScene::instance) return;
  GameScene::instance->ToggleDragDropIndicator(false);
}

}  // namespace kib
