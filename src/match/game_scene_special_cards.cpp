/*
 * Plays out the effects that reach beyond one card: the black hole, switched hands, a stolen turn,
 * disarmed cards, new numbers and skipped players. Where hands change owner, the new seat list is
 * applied first, and the existing card views, found by UID, are then moved to match it. The slower
 * effects run as routines that wait between cards, so they look each view up again when its turn
 * comes.
 */
#include "base/base64.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "match/switch_with_window.hpp"
#include "net/exception_reporter.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr int kWatchedRounds = 5;
constexpr float kShuffleVolume = 0.5f;

constexpr int kBlackHoleBlockSeconds = 10;
constexpr float kPauseBeforeGathering = 0.3f;
constexpr float kPausePerCard = 0.03f;
constexpr float kPauseBeforeDealing = 1;
constexpr float kPauseAfterDealing = 0.5f;

}  // namespace

void GameScene::OnBlackHoleTriggered(RJMMessage& message) {
  ExceptionReporter::Info("BlackHoleTriggered");
  // Read only to step over the first field; without this call the next read would not get the seat
  // list.
  message.GetAnotherInt();
  ApplySeatList(message.GetAnotherString());
  StartRoutine(BlackHoleRoutine());
}

Routine GameScene::BlackHoleRoutine() {
  // Input comes back after ten seconds or at UnblockInput, whichever is first. The fixed pauses
  // take 1.8 seconds, and each card adds 0.03 in both passes, so 100 cards bring the total to
  // about 7.8.
  BlockInput(kBlackHoleBlockSeconds);
  co_await Seconds(kPauseBeforeGathering);
  // The seats already hold the new hands, so both passes follow the new owners. First each card
  // goes to the table, wherever it was, and the second pass hands it out.
  co_await MoveEveryCard([](QXCard& card, const PlayerSession&) { card.Place(); });
  co_await Seconds(kPauseBeforeDealing);
  co_await MoveEveryCard([this](QXCard& card, const PlayerSession& seat) { GiveCardTo(card, seat); });
  co_await Seconds(kPauseAfterDealing);
  UnblockInput();
}

Routine GameScene::MoveEveryCard(std::function<void(QXCard&, const PlayerSession&)> move) {
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    // A copy, since messages flow again once the block has run out.
    for (const CardPtr& data : std::vector(seat->Cards)) {
      QXCard* card = GetCard(data->UID);
      // A card without a view is passed over and costs no pause.
      if (!card) continue;
      move(*card, *seat);
      co_await Seconds(kPausePerCard);
    }
  }
}

void GameScene::GiveCardTo(QXCard& card, const PlayerSession& seat) {
  if (!seat.Holder) return;
  // The old hand must drop the card and close the gap before MyHolder is overwritten, because that
  // pointer is the way to reach it from here.
  if (card.MyHolder) {
    card.MyHolder->UnregisterCard(card.UID);
    card.MyHolder->ResizeCards();
  }
  card.MyHolder = seat.Holder;
  seat.Holder->RepaintCoverPicture(card);
  ReturnToHand(card);
}

void GameScene::OnTurnStolen(RJMMessage& message) {
  const SeatPtr thief = SeatAt(message.GetAnotherInt());
  if (!thief) return;
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (!seat->Bar) continue;
    // Compares the session pointers, not the contents. The clocks of the other seats stop, and the
    // thief's is left alone.
    if (seat == thief) {
      seat->Bar->Chat("STOLEN");
    } else {
      seat->Bar->StopTicking();
    }
  }
}

void GameScene::OnSwitchWithRequest(RJMMessage& message) { ShowSwitchWithWindow(message.GetAnotherInt()); }

void GameScene::ShowSwitchWithWindow(int type) {
  ExceptionReporter::Guarded("ShowSwitchWithWindow", [&] {
    // An open window is removed first, so a repeated request does not stack a second one on top.
    RemoveSwitchWithWindow();
    // The namespace is written out because the member of the same name hides the class inside
    // GameScene.
    auto& window = SwitchWithWindow.Instantiate<kib::SwitchWithWindow>(*mainCanvas);
    // Any other type keeps the caption that the template came with.
    if (type == 0 || type == 1) window.SetCaption(Translator::Get(type == 0 ? "SWITCHW_CAPTION" : "SWITCHW_CAPTION2"));
    for (const auto& [slot, seat] : Connection::PlayerSessions) {
      // Neither the player nor a seat with an empty hand is offered for the switch.
      if (IsMyAccount(*seat) || seat->Cards.empty()) continue;
      window.AddPlayerItem(QXPlayerBar::ShownName(*seat), seat->Avatar, static_cast<int>(seat->Cards.size()), slot);
    }
  });
}

void GameScene::RemoveSwitchWithWindow() {
  if (auto* window = Stage::Find<kib::SwitchWithWindow>()) window->GetNode().Destroy();
}

void GameScene::OnCardsSwitched(RJMMessage& message) {
  ApplySeatList(message.GetAnotherString());
  TurnProgress.Deserialize(message.GetAnotherString());
  // The first pass moves the views between the hands; the second rebuilds a hand that is still wrong.
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (seat->Holder) seat->Holder->SetFromIfNessessary(seat->Cards, false, TurnProgress.FlipSide);
  }
  Log::Debug("Checking to be sure.");
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    if (!seat->Holder) continue;
    seat->Holder->SetFromIfNessessary(seat->Cards, true, TurnProgress.FlipSide);
    seat->Holder->ResizeCards();
  }
  if (HasStartedWatching) StartWatching();
}

void GameScene::OnWildWatcherStart(RJMMessage&) {
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    // The value is capped before the addition, so the sum cannot overflow: 2 becomes 7, while
    // INT32_MAX - 2 is first lowered to INT32_MAX - 5 and ends at INT32_MAX. Playing the card
    // again adds another five rounds.
    seat->UncoveredRounds = std::min(seat->UncoveredRounds, INT32_MAX - kWatchedRounds) + kWatchedRounds;
  }
}

void GameScene::OnSpecialCardsDisarmed(RJMMessage& message) {
  ExceptionReporter::Info("SpecialCardsDisarmed");
  for (const CardPtr& data : ReadCards(message.GetAnotherString())) {
    QXCard* card = GetCard(data->UID);
    if (!card) continue;
    // The new data has to be in place before LoadCardContent, which is told only the side to show.
    card->CardData = data;
    // A hidden two-sided hand shows the side that is not in play, and must go on doing so.
    card->LoadCardContent(card->IsInHand() && card->MyHolder ? card->MyHolder->sideToShow : TurnProgress.FlipSide,
                          true);
  }
}

void GameScene::OnCardNumbersShuffled(RJMMessage& message) {
  std::vector<NewNumbers> changes;
  for (const std::string& line : Split(FromBase64(message.GetAnotherString()), '\n')) {
    std::vector<std::string> fields = Split(line, ',');
    if (fields.size() < 2 || !GetCard(fields[0])) continue;
    // The dark number may be missing, and the padding makes the third field valid to read. A line
    // "c1,7" for a known card gives light 7 and dark 0.
    fields.resize(3);
    changes.push_back({fields[0], TryParseInt(fields[1]).value_or(0), TryParseInt(fields[2]).value_or(0)});
  }
  Log::Debug("Shuffled numbers");
  StartRoutine(ShuffleNumbersDelayed(std::move(changes)));
  SoundSystem::PlayOneShot(ShuffleSound, kShuffleVolume);
}

Routine GameScene::ShuffleNumbersDelayed(std::vector<NewNumbers> changes) {
  for (const NewNumbers& change : changes) {
    // One card changes per frame, and a card that has gone since the message arrived is left out.
    if (QXCard* card = GetCard(change.uid)) ChangeCardNumberValue(*card, change.light, change.dark);
    co_await NextFrame();
  }
}

void GameScene::OnSkipAll(RJMMessage& message) {
  const int player = message.GetAnotherInt();
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    // The named player is spared; all other seats that have a bar show the skip.
    if (slot != player && seat->Bar) seat->Bar->SkipAnimation();
  }
}

}  // namespace kib
