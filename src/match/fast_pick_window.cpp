/*
 * Runs the window that offers cards to pick from: it ties a holder to the match, deals the cards
 * into it one by one and takes them out of the match's index when the window goes.
 * InitializeCardHolder has to run before the deal, which reads its sounds through the holder's
 * `qxGame`.
 */
#include "match/fast_pick_window.hpp"

#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr int kCardBack = 1;
constexpr float kDealVolume = 0.15f;
constexpr float kDealPause = 0.05f;
constexpr char kAnyCard[] = "-1";

}  // namespace

void FastPickWindow::InitializeCardHolder() {
  ExceptionReporter::Guarded("Fast Pick Window: InitializeCardHolder", [&] {
    holder->qxGame = GameScene::instance;
    holder->sideToShow = GameScene::instance->TurnProgress.FlipSide;
    holder->SetProperties(holder->GetNode().Child(0), 0, 1, kCardBack);
    StartTicking();
  });
}

void FastPickWindow::RandomPickButtonClicked() { Connection::Send("FastPickCard", kAnyCard); }

void FastPickWindow::ShowWaiting() {
  holder->IsMine = false;
  for (const Ref<QXCard>& card : holder->Cards) {
    if (card) card->ToggleOwnership(false);
  }
  // The component addresses its labels by position, so the button's caption has to stay the last
  // entry.
  TextsForTranslation.back()->SetText(Translator::Get("FASTPICKWINDOW_BUTTON_WAITING"));
}

void FastPickWindow::Close() {
  // The flag belongs to the whole sound system, not to this window, so it is cleared on the way
  // out.
  SoundSystem::BehindTheCourtainEffect = false;
  CountdownWindow::Close();
}

void FastPickWindow::Start() {
  TextsForTranslation.front()->SetText(Translator::Get("CREATE_WILDFP_TITLE"));
  TextsForTranslation.back()->SetText(Translator::Get("FASTPICKWINDOW_BUTTON"));
}

void FastPickWindow::OnDestroyed() {
  if (!holder || !holder->qxGame) return;
  GameScene& scene = *holder->qxGame;
  for (const Ref<QXCard>& card : holder->Cards) {
    // The index may by now hold another view under the same uid. Comparing the views first leaves
    // that entry alone.
    if (card && card == scene.GetCard(card->UID)) scene.UnregisterCard(card->UID);
  }
}

Routine FastPickWindow::DrawCardsWithDelay(std::vector<CardPtr> cards) {
  // The fan is measured against the hand's width, which the window's layout gives.
  GetNode().UpdateLayout();
  for (const CardPtr& data : cards) {
    holder->IsMine = true;
    if (!data) continue;
    holder->Draw(data).FastPickable = true;
    SoundSystem::PlayOneShot(holder->qxGame->DrawSounds.at(0), kDealVolume);
    // The pause follows each card drawn, so ten cards take about half a second. A null entry is
    // skipped above without sound or pause.
    co_await Seconds(kDealPause);
  }
}

}  // namespace kib
