/*
 * Carries out the host's messages for the flip, bomb and fast-pick modes, for the time penalty and
 * for changing rules. Fast picking spans several messages: the first schedules a window, each pick
 * moves a card to a seat, and the last cancels or closes the window. Cards and seats are looked up
 * anew for each message and may be missing, in which case the handler does without them.
 */
#include "base/base64.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "match/fast_pick_window.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "services/player_text.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr float kBoomVolume = 0.05f;
constexpr float kPickVolume = 0.5f;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void GameScene::OnSideFlipped(RJMMessage& message) {
  const int side = message.GetAnotherInt();
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (seat->Holder) seat->Holder->FlipCards(side, true, Bind(*seat->Holder, &QXCardHolder::ResizeCards));
  }
  // Kept for cards played from now on: LayFaceUp loads the side stored here.
  TurnProgress.FlipSide = side;
}

void GameScene::OnBombStartTicking(RJMMessage& message) {
  for (const std::string& uid : SplitNonEmpty(message.GetAnotherString(), ',')) {
    // Uids without a view on this client are passed over, and the rest still get their sparks.
    if (QXCard* card = GetCard(uid)) card->ShowSparklingAntena();
  }
}

void GameScene::OnBombStopTickingForCard(RJMMessage& message) {
  ExceptionReporter::Info("BombStopTickingForCard");
  Log::Debug("BombStopTickingForCard.");
  if (QXCard* card = GetCard(message.GetAnotherString())) {
    Log::Debug("BombStopTickingForCard. Card found");
    card->Explode();
  }
}

void GameScene::OnBombPlayerBoomed(RJMMessage& message) {
  ExceptionReporter::Info("BombPlayerBoomed");
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  // Sounds even if the seat is unknown; the notice and the bar need the seat and its bar.
  SoundSystem::PlayOneShot(BombGB_BoomSound, kBoomVolume);
  if (!seat || !seat->Bar) return;
  InGameChatWindow->CreateNotice(Translator::Get("GMINFO_BOMBCARDEXPLODED", NameAsTyped(seat->Nickname)));
  seat->Bar->BombNotify();
}

// Both arguments are taken out now, because the message is gone by the time the routine wakes. The
// delay comes in milliseconds: 1500 waits 1.5 seconds. A new offer replaces one still waiting.
void GameScene::OnStartFastPicking(RJMMessage& message) {
  std::string offer = message.GetAnotherString();
  const float delay = static_cast<float>(message.GetAnotherInt()) / kMillisecondsPerSecond;
  RestartRoutine(fastPickOpening_, OpenFastPickWindow(std::move(offer), delay));
}

// Owns its copy of the offer, since the caller's string does not outlive the wait.
Routine GameScene::OpenFastPickWindow(std::string offer, float delay) {
  co_await Seconds(delay);
  std::vector<CardPtr> cards = ReadCards(FromBase64(offer));
  if (cards.empty()) co_return;
  auto& window = FastPickupWindowTemplate.Instantiate<FastPickWindow>(*mainCanvas);
  Connection::FixFullscreenWindowForCanvas(window.GetNode());
  window.InitializeCardHolder();
  window.DrawCards(std::move(cards));
  InGameChatWindow->CreateNotice(Translator::Get("FASTPICK_CHATMESSAGE"));
}

void GameScene::OnStopFastPicking(RJMMessage&) {
  // Covers both cases: an offer still waiting never opens, and a window already open is closed.
  fastPickOpening_.Stop();
  for (FastPickWindow* window : Stage::FindAll<FastPickWindow>()) window->Close();
}

void GameScene::OnPlayerFastPickedCard(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  QXCard* card = GetCard(message.GetAnotherString());
  if (!seat || !card) return;

  card->FastPickable = false;
  GiveCardTo(*card, *seat);
  const bool mine = seat->Holder && seat->Holder->IsMine;
  // Another player's pick uses the second draw sound, so DrawSounds needs at least two entries;
  // at() throws otherwise.
  SoundSystem::PlayOneShot(mine ? ShuffleSound : DrawSounds.at(1), kPickVolume);
  // Only the player's own pick turns the window to waiting; while others pick, it stays as it is.
  if (auto* window = Stage::Find<FastPickWindow>(); window && mine) window->ShowWaiting();
  seat->Cards.push_back(card->CardData);
}

void GameScene::OnTimeExpiredPunishment(RJMMessage& message) {
  ShowMyWinResults(Translator::Get("AFK_WARNING", message.GetAnotherInt()), true);
}

void GameScene::OnRulesChanging(RJMMessage&) {
  // The property set below is also the mark that the notice was given, so a repeated message
  // changes nothing.
  if (!Connection::MyLobby || IsRuleOn("RulesChanging")) return;
  Connection::MyLobby->Properties.Set("RulesChanging", "1");
  InGameChatWindow->CreateNotice(Translator::Get("GMINFO_RULESCHANGED"));
}

}  // namespace kib
