/*
 * Plays a hosted match through the same presses that a player would make. A listener on the
 * connection counts the host's messages, and these counts tell when a turn has begun or a round
 * has ended. `PlayFor` looks at the table again and again: it first answers an open window or
 * colour choice, then steals a turn or takes its own. As windows may close and turns may pass
 * while time runs, the state is checked again after each longer wait.
 */
#include "tests/harness/table_player.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.hpp"
#include "engine/ui/scroll_view.hpp"
#include "match/bot_choices.hpp"
#include "match/fast_pick_window.hpp"
#include "match/game_scene.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "match/switch_with_window.hpp"
#include "match/turn_buttons.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr int kLongestWaitForDeal = 90;
constexpr int kLongestRoundSeconds = 1500;
/// Time for cards to arrive and windows to open.
constexpr double kLookSeconds = 1;
constexpr double kGlanceSeconds = 0.3;
constexpr const char* kColorButtons[] = {"Colors/Red", "Colors/Green", "Colors/Blue", "Colors/Yellow"};

GameScene& Scene() { return *GameScene::instance; }
// Dereferences the holder, so callers make sure of `IsDealt` first.
QXCardHolder& MyHand() { return *GameScene::HolderAt(Connection::MySessionSlot); }
/// A rejoined table may run before it has given her a seat.
bool IsDealt() {
  return GameScene::instance && GameScene::MatchInitialized && GameScene::HolderAt(Connection::MySessionSlot);
}

}  // namespace

TablePlayer::TablePlayer(Harness& game) : game_(game) {
  // With dragging off, a card is laid by a press, which is what `Lay` does.
  Settings().SetInt("DragEnabled", 0);
  Connection::instance->OnMessage.Add(*this, [this](const auto& event) {
    const std::string command = event.Message.Command();
    ++heard_[command];
    // Both the start and the end of a fast pick have this ending. Any such command but
    // "StartFastPicking" clears the flag.
    if (command.ends_with("FastPicking")) fastPicking_ = command == "StartFastPicking";
  });
}

int TablePlayer::Heard(const std::string& command) const {
  const auto count = heard_.find(command);
  return count == heard_.end() ? 0 : count->second;
}

void TablePlayer::PlayRound(FunctionRef<void()> beforeMove) {
  TakeSeat();
  if (!PlayFor(kLongestRoundSeconds, beforeMove)) throw std::runtime_error("The round did not end");
}

bool TablePlayer::PlayFor(int seconds, FunctionRef<void()> beforeMove) {
  const int roundsBefore = RoundsEnded();
  const double end = game_.client.stage.PlayTime() + seconds;
  // The count of turns is never negative, so -1 matches no turn. The wait in the loop's header
  // also runs after each `continue`, which lets time pass on every path.
  for (int playedTurn = -1; RoundsEnded() == roundsBefore; game_.Run(kGlanceSeconds)) {
    if (game_.client.stage.PlayTime() > end) return false;
    // `AnswerRequest` acts as well as tells: when it has handled something, the table is looked at
    // afresh.
    if (AnswerRequest() || !CanAct()) continue;
    if (!Scene().TurnButtons->turnsVisible) {
      StealTurn();
      continue;
    }
    // The turn is noted before the wait and compared after it, so a move is not made on a table
    // that has gone on to the next turn.
    const int turn = TurnsBegun();
    game_.Run(kLookSeconds);
    if (turn != TurnsBegun() || AnswerRequest() || !CanAct() || !Scene().TurnButtons->turnsVisible) continue;
    // On turn 5 the first pass stores 5 and plays. If turn 5 is still open on a later pass, the
    // exchange gives 5 back, and she skips rather than play twice.
    if (std::exchange(playedTurn, turn) == turn) {
      game_.Press("SkipTurnButton");
    } else {
      beforeMove();
      TakeTurn();
    }
  }
  return true;
}

bool TablePlayer::CanAct() const {
  return IsDealt() && !Scene().IsInputBlocked() && MyHand().CardCount() > 0 && !fastPicking_;
}

void TablePlayer::TakeSeat() {
  game_.RunUntil([] { return IsDealt() || ChooseSpotScene::instance; }, kLongestWaitForDeal);
  // Someone else may get a seat first, so she tries again, at most `kMaxSeats` times, until she is
  // dealt in or the choice is gone.
  for (int tried = 0; ChooseSpotScene::instance && tried < kMaxSeats && !IsDealt(); ++tried) {
    game_.Run(kGlanceSeconds);
    if (game_.CanPress("Frame")) game_.Press("Frame");
  }
  game_.RunUntil([] { return IsDealt(); }, kLongestWaitForDeal);
}

bool TablePlayer::AnswerRequest() {
  if (const Ref<FastPickWindow> window = Stage::Find<FastPickWindow>()) {
    game_.Run(kLookSeconds);
    // The window may have closed during the wait, so the reference is tested again before use.
    if (window && window->holder->IsMine && window->holder->CardCount() > 0 && game_.CanPress("Random")) {
      game_.Press(window->holder->Cards.front()->GetNode());
    }
  } else if (const Ref<SwitchWithWindow> list = Stage::Find<SwitchWithWindow>()) {
    game_.Run(kLookSeconds);
    // A fast pick that began meanwhile lies over the list until it ends.
    if (list && !Stage::Find<FastPickWindow>()) game_.Press(list->Scroll->Content->Child(0));
  } else if (IsDealt() && Scene().TurnButtons->colorsVisible) {
    game_.Run(kLookSeconds);
    // The choice follows the count of turns, which makes it vary but repeatable: after 6 turns, 6
    // % 4 = 2 picks blue.
    if (!Stage::Find<FastPickWindow>()) game_.Press(kColorButtons[TurnsBegun() % std::size(kColorButtons)]);
  } else {
    return false;
  }
  return true;
}

void TablePlayer::StealTurn() {
  for (const CardPtr& card : MyHand().GetCardList()) {
    // Lays the first stealing card on the side now in play and stops. Without one she does nothing
    // and the loop waits on.
    if (card->Face(Scene().TurnProgress.FlipSide)->Type == QXCardType::WildSteal) return Lay(card->UID);
  }
}

void TablePlayer::TakeTurn() {
  const auto turn = BotChoices::ChooseTurn(MyHand().GetCardList(), Scene().TurnProgress);
  // With nothing to lay, she tries her luck if that button is offered and otherwise draws from the
  // pile.
  if (!turn) {
    return game_.Press(Scene().TryLuckButton->IsActive() ? Scene().TryLuckButton->GetNode()
                                                         : Scene().CardPileObject->GetNode());
  }
  for (const CardPtr& card : turn->Cards) {
    // The call comes while she still holds two cards, just before the press that leaves her with
    // one.
    if (MyHand().CardCount() == 2) Call();
    // The colour that she chose on the way may have set off a card that moves hands.
    const std::vector<CardPtr> hand = MyHand().GetCardList();
    if (!CanAct() || std::ranges::none_of(hand, [&](const CardPtr& held) { return held->UID == card->UID; })) return;
    Lay(card->UID);
  }
}

void TablePlayer::Call() {
  // While the colours are offered the call button stands aside, so she chooses one first, as a player must.
  if (Scene().TurnButtons->colorsVisible && AnswerRequest()) game_.Run(kLookSeconds);
  game_.RunUntil([this] { return game_.CanPress("VokButton"); }, kLookSeconds);
  game_.Press("VokButton");
}

void TablePlayer::Lay(const std::string& uid) {
  game_.Press(Ref(Scene().GetCard(uid))->GetNode());
  game_.Run(kGlanceSeconds);
}

}  // namespace kib
