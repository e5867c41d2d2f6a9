/*
 * Animates the draw pile and passes its input to the actor and the server. The pointer handlers
 * only choose a target scale; Step eases the node towards it unless the Pop routine is driving the
 * scale. The displayed draw count follows DrawCount in the same way, and the request for a card
 * goes out on release, not on press.
 */
#include "table/qx_card_pile.hpp"

#include "engine/animation/pop_scale.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_actor.hpp"
#include "match/game_scene.hpp"

namespace kib {
namespace {

constexpr float kPressedScale = 0.85f;
constexpr float kScaleSpeed = 20;
/// Closer than this the pile settles at its scale: the rest would move its edge by a thousandth of a pixel.
constexpr float kSettledScale = 1 / 262144.0f;
constexpr float kFadeInSpeed = 1.78f;
// Rests at the scale that Step aims for by default, so the handover after the pop shows no jump.
constexpr PopShape kPop{.from = 0, .peak = 1, .rest = QXCardPile::kRestScale, .growth = 3.01f, .shrinkage = 1.01f};

/// The countdown shows zero for this long before it goes.
constexpr float kSecondsAtZero = 1;
constexpr float kCountSpeed = 15;
constexpr float kLeastShownCount = 0.1f;
constexpr float kCountVolume = 0.05f;
constexpr float kPitchPerCard = 0.1f;

IGameActor* Actor() { return GameScene::instance->ActualGameActor.Get(); }

}  // namespace

void QXCardPile::Show() {
  StartRoutine(FadeIn());
  StartRoutine(Pop());
}

Routine QXCardPile::FadeIn() {
  const Ref<Fade> fade = GetNode().GetOrAdd<Fade>();
  for (fade->Alpha = 0; fade->Alpha < 1; fade->Alpha = MoveAtSpeed(fade->Alpha, 1, kFadeInSpeed)) co_await NextFrame();
}

Routine QXCardPile::Pop() {
  // Keeps Step from writing the scale during the pop. OnHidden clears the flag too, so a pop that
  // never reaches its last line cannot lock Step out.
  isAnimating = true;
  co_await PopScale(GetNode(), kPop);
  isAnimating = false;
}

void QXCardPile::StartTicking(int seconds) {
  SecondsLeft = static_cast<float>(seconds);
  // Written before the label is shown, so the previous countdown's text does not appear.
  RefreshTimeLeftText();
  TimeLeftObject->SetActive(true);
}

void QXCardPile::UpdateStatusPanel(int watchers) {
  StatusPanel->SetActive(watchers != 0);
  StatusWatcherText->SetText(std::to_string(watchers));
}

void QXCardPile::StatusPanelClicked() { Connection::Send("GetWatchers"); }

void QXCardPile::Step() {
  Node& node = GetNode();
  if (TimeLeftObject->IsActive()) UpdateCountdown();
  if (!isAnimating) node.SetScale(ApproachAndRest(node.Scale().x, actualScale, kScaleSpeed, kSettledScale));
  Marks->SetAngle(-node.Angle());
  UpdateDrawCounter();
}

void QXCardPile::UpdateCountdown() {
  SecondsLeft -= Time::Delta();
  if (SecondsLeft <= -kSecondsAtZero) StopTicking();
  RefreshTimeLeftText();
}

void QXCardPile::RefreshTimeLeftText() {
  // SecondsLeft runs on below zero until the countdown is hidden; the absolute value keeps a minus
  // sign out of the text.
  const Duration left = Duration::FromSeconds(std::abs(SecondsLeft));
  TimeLeftText->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void QXCardPile::UpdateDrawCounter() {
  // At 15 cards a second, a penalty of 3 counts up in about a fifth of a second.
  ActualDrawCount = MoveAtSpeed(ActualDrawCount, DrawCount, kCountSpeed);
  const int shown = RoundToInt(ActualDrawCount);
  DrawCounter->SetActive(ActualDrawCount > kLeastShownCount);
  DrawCounterText->SetText(std::to_string(shown));
  if (shown == LastDrawSound || !DrawCounter->IsActive()) return;
  // The pitch comes from the number shown before: counting 1, 2, 3 from zero plays at 1, 1.1 and
  // 1.2.
  GameScene::instance->PlayPlupSound(kCountVolume, 1 + LastDrawSound * kPitchPerCard);
  LastDrawSound = shown;
}

void QXCardPile::OnPointerDown(const PointerEvent&) { actualScale = kPressedScale; }

void QXCardPile::OnPointerUp(const PointerEvent&) {
  // The actor hears of the click even when no match is initialised; only the server request
  // depends on that.
  if (IGameActor* actor = Actor()) actor->OnDrawPileClick();
  if (!GameScene::MatchInitialized) return;
  Connection::Send("DrawRequest");
  actualScale = kRestScale;
}

void QXCardPile::OnPointerEnter(const PointerEvent&) {
  if (IGameActor* actor = Actor()) actor->OnDrawPileHover();
  BorderImage->SetAlpha(1);
}

void QXCardPile::OnPointerExit(const PointerEvent&) {
  if (IGameActor* actor = Actor()) actor->OnDrawPileLeave();
  // Also undoes the pressed scale when the pointer leaves before it is released.
  actualScale = kRestScale;
  BorderImage->SetAlpha(kRestBorderAlpha);
}

}  // namespace kib
