/*
 * Runs a bot's turn as nested routines. `GameScene::BotTurn` waits until input is free and creates
 * the player, whose `TakeTurn` answers a colour request, a switch request or an ordinary turn by
 * sending commands through the connection. The random pauses and the pointing at cards are for
 * realistic bots, but the wait in `Call` holds for plain ones too.
 */
#include "match/bot_player.hpp"

#include "base/random.hpp"
#include "engine/scene/time.hpp"
#include "match/bot_choices.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr float kWaitBeforeTurn = 1;
constexpr float kWaitAfterBlock = 1.5f;
constexpr float kCallTimeout = 2;
constexpr float kHoverTimeout = 3;
constexpr int kCardsAtCall = 2;

struct Range {
  float shortest;
  float longest;
};

// The rows of the table are indexed by the value of `BotPlayer::Pause`, so the two orders must
// stay the same. Speed 2 in the opening row, for instance, gives 1.3 to 2 seconds.
constexpr int kSpeedCount = 4;
/// In seconds, by kind of pause and then by speed.
constexpr Range kPauses[][kSpeedCount] = {
    {{0.4f, 0.6f}, {0.6f, 1.0f}, {1.3f, 2.0f}, {2.0f, 3.0f}},  // Opening
    {{0.5f, 0.7f}, {0.7f, 1.2f}, {1.2f, 1.7f}, {1.7f, 2.0f}},  // Color
    {{0.5f, 2.0f}, {1.5f, 3.0f}, {3.0f, 4.0f}, {4.0f, 5.0f}},  // Switch
    {{0.1f, 0.3f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 3.0f}},  // Call
    {{0.2f, 0.5f}, {0.7f, 1.0f}, {0.7f, 1.5f}, {1.5f, 2.0f}},  // Placement
};

// The deadline is fixed at the call. The condition is kept in the wait, so whatever it captures by
// reference must outlive the wait.
Wait UntilOrAfter(float seconds, std::function<bool()> condition) {
  return Until([deadline = Time::Now() + seconds, condition = std::move(condition)] {
    return condition() || Time::Now() >= deadline;
  });
}

}  // namespace

Routine GameScene::BotTurn(int slot) {
  co_await Seconds(kWaitBeforeTurn);
  if (IsInputBlocked()) {
    co_await Until([this] { return !IsInputBlocked(); });
    co_await Seconds(kWaitAfterBlock);
  }
  RefreshAutoHoveringState();
  // The seat is looked up only after the waits, as it may have changed meanwhile; without one
  // there is no turn.
  if (const SeatPtr seat = SeatAt(slot)) {
    BotPlayer bot(*this, seat);
    co_await bot.TakeTurn();
  }
}

Routine BotPlayer::TakeTurn() {
  co_await Rest(Pause::Opening);
  if (scene_.TurnProgress.WaitingForColor) {
    co_await Rest(Pause::Color);
    ChooseColor();
  } else if (scene_.TurnProgress.WaitingForSwitchWith) {
    co_await Rest(Pause::Switch);
    Send("BotDontWanna");
  } else {
    co_await Play();
  }
}

Routine BotPlayer::Rest(Pause pause) const {
  const int speed = scene_.BotSpeed;
  // Besides skipping the pause for plain bots, this keeps a speed outside 0 to 3 from indexing
  // past the table.
  if (!seat_->RealisticBot || speed < 0 || speed >= kSpeedCount) co_return;
  const Range range = kPauses[static_cast<int>(pause)][speed];
  co_await Seconds(Random::Shared().Float(range.shortest, range.longest));
}

void BotPlayer::ChooseColor() const {
  ExceptionReporter::Guarded("TurnProgress.WaitingForColor", [&] {
    const QXCardColor color = BotChoices::ChooseColor(seat_->Cards, scene_.TurnProgress.FlipSide);
    if (color == QXCardColor::Undefined) return Send("BotDontWanna");
    Send("BotColorChoose", {ToString(color)});
  });
}

Routine BotPlayer::Play() {
  // The whole chain is planned here, before the first card is sent, and is not chosen anew between
  // placements.
  const auto turn = BotChoices::ChooseTurn(seat_->Cards, scene_.TurnProgress);
  if (!turn) co_return Send("BotDraw");
  for (const CardPtr& card : turn->Cards) co_await Place(card->UID, card == turn->Cards.front());
  Send("BotDontWanna");
}

Routine BotPlayer::Call() const {
  Send("BotVok");
  // A seat without a bar never meets the condition, so the full two seconds pass.
  co_await UntilOrAfter(kCallTimeout, [this] { return seat_->Bar && seat_->Bar->SaidVok; });
  co_await Rest(Pause::Call);
}

Routine BotPlayer::PointAt(std::string uid) const {
  const Ref<QXCardHolder> hand = seat_->Holder;
  if (!hand) co_return;
  hand->ForceAutoHover(uid);
  // The holder may vanish during the wait, which ends it as well.
  co_await UntilOrAfter(kHoverTimeout, [&] { return !hand || hand->ActualHoveredCardUID == uid; });
}

Routine BotPlayer::Place(std::string uid, bool isFirst) {
  // With two cards held, this placement leaves one, so the call goes out first.
  if (seat_->Holder && seat_->Holder->CardCount() == kCardsAtCall) co_await Call();
  if (seat_->RealisticBot && isFirst) co_await PointAt(uid);
  co_await Rest(Pause::Placement);
  // The holder is fetched again because the waits above may have outlasted it.
  if (const Ref<QXCardHolder> hand = seat_->Holder) {
    if (seat_->RealisticBot && !isFirst) hand->HoverCard(uid);
    hand->IsAutoHovering = false;
  }
  // Set before the command is sent; the destructor resets it, even when the routine is stopped
  // midway.
  seat_->InsideBotTurn = true;
  Send("BotPlace", {uid});
}

void BotPlayer::Send(std::string_view command, std::vector<std::string> arguments) const {
  Connection::SocketMessage(RJMMessage::Create(command, arguments).Append(scene_.TurnProgress.ActualBotTurnID));
}

}  // namespace kib
