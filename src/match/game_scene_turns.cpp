/*
 * Handles the server messages that carry a match from turn to turn: first and next turns, skips,
 * colour requests, direction changes, calls and bot turns. Message fields are read strictly in
 * sequence, so even an unneeded one must be taken off before the next. Seat list and turn state
 * are applied first, and glow, buttons, hand and sounds then follow from them. Skips and bot turns
 * go on as routines after their handler has returned.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "net/exception_reporter.hpp"
#include "services/player_text.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

// The first skipped seat sounds at 0.8, the second at 0.95, the third at 1.1, half a second apart.
constexpr float kFirstSkipPitch = 0.8f;
constexpr float kSkipPitchStep = 0.15f;
constexpr float kSkipPause = 0.5f;

bool IsNewbie() {
  // With no account loaded nobody counts as a newbie.
  return Connection::MyAccount && Connection::MyAccount->Wins == 0 && Connection::MyAccount->Losses == 0;
}

}  // namespace

void GameScene::OnFirstTurn(RJMMessage& message) {
  // Read and dropped, to reach the slot behind it.
  message.GetAnotherInt();
  const int slot = message.GetAnotherInt();
  const bool mayTryLuck = message.GetAnotherBool();

  MatchInitialized = true;
  if (const SeatPtr seat = SeatAt(slot)) {
    InGameChatWindow->CreateNotice(Translator::Get("GMINFO_FIRSTTURN", NameAsTyped(seat->Nickname)));
    MoveGlowingToPlayer(*seat);
    if (seat->Bar) seat->Bar->StartTicking();
  } else {
    Log::Debug("Couldn't find playersession for slot: {}", slot);
  }
  // Runs for an unknown slot too: the buttons are then put away, and the waiting panel still has
  // to go.
  OfferTurnButtons(slot, mayTryLuck);
  DismissWaitingPanel();
  RefreshDirectionArrow();
}

void GameScene::OnNextTurn(RJMMessage& message) {
  Guard([&] { PassTurn(message); });
  // The countdown is a step of its own behind the guarded part, and uses the seats as PassTurn has
  // left them.
  CountDownUncovering();
}

void GameScene::PassTurn(RJMMessage& message) {
  ToggleDontWannaRestriction(false);
  FadeoutOldCards();
  message.GetAnotherInt();
  const int slot = message.GetAnotherInt();
  const std::string turnState = message.GetAnotherString();
  ApplySeatList(message.GetAnotherString());
  const bool mayTryLuck = message.GetAnotherBool();
  const int drawCount = message.GetAnotherInt();
  // Must come before the hand is refreshed below, which is drawn for the side that this state
  // names.
  TurnProgress.Deserialize(turnState);

  // Has to run while LastPlayerSlot still names the previous player, whom it stores in the new
  // bar. When slot 2 follows slot 1, the bar gets 1; with the next line first, it would get 2,
  // itself.
  MoveTurnMarks(slot);
  LastPlayerSlot = slot;
  TurnButtons->colorsVisible = false;
  RemoveSwitchWithWindow();
  if (const SeatPtr seat = SeatAt(slot); seat && IsMySlot(slot)) {
    SoundSystem::PlayOneShot(SoundTurn);
    if (seat->Holder) {
      if (IsNewbie()) seat->Holder->NewbieScaleUp();
      seat->Holder->SetFromIfNessessary(seat->Cards, true, TurnProgress.FlipSide);
    }
  }
  OfferTurnButtons(slot, mayTryLuck);
  CardPileObject->SetDrawCount(drawCount);
  // Called again on each turn once watching has begun, so StartWatching has to bear repetition.
  if (HasStartedWatching) StartWatching();
  RefreshAutoHoveringState();
}

void GameScene::MoveTurnMarks(int slot) {
  // Hidden before the seat is looked up, so that an unknown slot or a seat without a bar doesn't
  // leave the glow on the previous player.
  ActualPlayerGlowing->SetActive(false);
  for (const auto& [other, seat] : Connection::PlayerSessions) {
    if (other != slot && seat->Bar) seat->Bar->StopTicking();
  }
  const SeatPtr seat = SeatAt(slot);
  if (!seat) return;
  LastTurnSession = seat;
  if (!seat->Bar) return;
  seat->Bar->SaidVok = false;
  seat->Bar->PlayerBeforeMe = LastPlayerSlot;
  seat->Bar->StartTicking();
  MoveGlowingToPlayer(*seat);
}

void GameScene::OfferTurnButtons(int slot, bool mayTryLuck) {
  const bool mine = SeatAt(slot) && IsMySlot(slot);
  // Both buttons are set on every call, so another player's turn also takes the own buttons away.
  TurnButtons->turnsVisible = mine;
  TryLuckButton->SetActive(mine && mayTryLuck);
}

void GameScene::PutTurnButtonsAway() {
  TurnButtons->turnsVisible = false;
  TryLuckButton->SetActive(false);
}

void GameScene::CountDownUncovering() {
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    // With one round left and the last check above 0, the count falls to 0 and the hand is covered
    // again. A count newly set to 2 falls to 1 and uncovers it. One newly set to 1 falls to 0 at
    // once, and nothing changes on the table.
    if (seat->UncoveredRounds > 0) --seat->UncoveredRounds;
    const bool isUncovered = seat->UncoveredRounds > 0;
    // The exchange tests the previous count and stores the new one for the next turn in one step.
    const bool wasUncovered = std::exchange(seat->LastCheckedUncoveredRounds, seat->UncoveredRounds) > 0;
    if (isUncovered == wasUncovered) continue;
    if (seat->Bar) seat->Bar->RevealStateChanged(isUncovered);
    RecoverHand(*seat);
  }
}

void GameScene::OnStartTicking(RJMMessage& message) { CardPileObject->StartTicking(message.GetAnotherInt()); }

void GameScene::OnColorRequest(RJMMessage&) { TurnButtons->colorsVisible = true; }

void GameScene::OnDirectionChanged(RJMMessage& message) { SpawnDirectionArrow(message.GetAnotherInt()); }

void GameScene::OnSkipped(RJMMessage& message) { StartRoutine(SkipPlayersWithPause(message.GetAnotherString())); }

Routine GameScene::SkipPlayersWithPause(std::string skipped) {
  float pitch = kFirstSkipPitch;
  // For "3;x;5" with both seats present, seat 3 sounds at once and seat 5 half a second later, one
  // pitch step higher. The unreadable field costs neither a pause nor a step.
  for (const std::string& field : Split(skipped, ';')) {
    // An empty list or a stray separator names nobody, not the first seat.
    const std::optional<int> slot = TryParseInt(field);
    const SeatPtr seat = slot ? SeatAt(*slot) : nullptr;
    if (!seat) continue;
    ExceptionReporter::Guarded("SkipPlayersWithPause", [&] {
      SoundSystem::PlayOneShot(SoundSkipAlert, 1, pitch);
      if (seat->Bar) seat->Bar->SkipAnimation();
      pitch += kSkipPitchStep;
    });
    co_await Seconds(kSkipPause);
  }
}

void GameScene::OnSaidVok(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  const int accountId = message.GetAnotherInt();
  if (!seat || !seat->Bar || IsSilenced(accountId)) return;
  // Stays set until the turn comes to this seat, when MoveTurnMarks clears it.
  seat->Bar->SaidVok = true;
  seat->Bar->Chat("KIB!");
  PlayKibSound(seat->NotifySound, false);
}

void GameScene::OnVokFailed(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  if (!seat) return;
  if (seat->Bar) seat->Bar->Chat("KIB?!");
  PlayKibSound(seat->NotifySound, true);
  if (IsMySlot(seat->Slot)) {
    Connection::DidYouKnowMessage("kibfail", Translator::Get("DUK_KibFail_Title"),
                                  Translator::Get("DUK_KibFail_Message"));
  }
}

void GameScene::OnExecuteBotTurn(RJMMessage& message) {
  const int slot = message.GetAnotherInt();
  const std::string turnState = message.GetAnotherString();
  ApplySeatList(message.GetAnotherString());
  TurnProgress.Deserialize(turnState);
  // Started last, since the bot plays from the seats and the state applied above. Restarting
  // replaces a bot turn that is still running, so two never play at once.
  RestartRoutine(BotTurnThread, BotTurn(slot));
}

}  // namespace kib
