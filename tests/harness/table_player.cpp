#include "tests/harness/table_player.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.hpp"
#include "match/fast_pick_window.hpp"
#include "match/game_scene.hpp"
#include "match/switch_with_window.hpp"
#include "match/turn_buttons.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"

namespace kib {
namespace {

constexpr int kLongestWaitForDeal = 90;
constexpr int kLongestRoundSeconds = 1500;

GameScene& Scene() { return *GameScene::instance; }

}  // namespace

TablePlayer::TablePlayer(Harness& game) : game_(game) {
  Settings().SetInt("DragEnabled", 0);
  Connection::instance->OnMessage.Add(*this, [this](const auto& event) { ++heard_[event.Message.Command()]; });
}

int TablePlayer::Heard(const std::string& command) const {
  const auto count = heard_.find(command);
  return count == heard_.end() ? 0 : count->second;
}

void TablePlayer::PlayRound(FunctionRef<void()> beforeMove) {
  game_.RunUntil([] { return GameScene::instance && GameScene::MatchInitialized; }, kLongestWaitForDeal);
  int playedTurn = -1;
  for (int second = 0; second < kLongestRoundSeconds; ++second) {
    game_.Run(1);
    if (IsRoundOver()) return;
    AnswerWindows();
    if (!IsMyMove()) continue;
    const int turn = Heard("NextTurn");
    game_.Run(1);
    if (IsRoundOver() || !IsMyMove() || turn != Heard("NextTurn")) continue;
    if (std::exchange(playedTurn, turn) == turn) {
      game_.Press("SkipTurnButton");
    } else {
      beforeMove();
      TakeTurn();
    }
  }
  throw std::runtime_error("The round did not end");
}

bool TablePlayer::IsMyMove() const {
  return Scene().TurnButtons->turnsVisible && !Scene().IsInputBlocked() && game_.CanPress("VokButton") &&
         !Scene().TurnButtons->colorsVisible && Heard("StartFastPicking") == Heard("StopFastPicking");
}

void TablePlayer::AnswerWindows() {
  if (Stage::Find<FastPickWindow>() || Stage::Find<SwitchWithWindow>()) {
    if (game_.CanPress("Random")) game_.Press("Random");
  } else if (Scene().TurnButtons->colorsVisible) {
    game_.Press("Colors/Red");
  }
}

void TablePlayer::TakeTurn() {
  const auto cards = GameScene::HolderAt(Connection::MySessionSlot)->GetCardList();
  const auto fitting =
      std::ranges::find_if(cards, [](const CardPtr& card) { return Scene().TurnProgress.ValidateTurn(card); });
  if (fitting == cards.end()) return game_.Press(Scene().CardPileObject->GetNode());
  if (cards.size() == 2) game_.Press("VokButton");
  game_.Press(Ref(Scene().GetCard((*fitting)->UID))->GetNode());
}

}  // namespace kib
