/*
 * Picks a bot's cards by trying them out on copies of the turn. `ChooseTurn` takes each valid card
 * as a start, and `ChainFrom` extends it greedily with whatever validates next. `ChooseColor` is a
 * separate single pass over the hand.
 */
#include "match/bot_choices.hpp"

#include <algorithm>

#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"

namespace kib::BotChoices {
namespace {

// Keeps the trial and the result in step: the next card is validated against the one laid here.
void Lay(const CardPtr& card, QXTurnProgress& trial, BotTurnResult& result) {
  trial.AddPlace(card);
  trial.LastTableCard = card->Face(trial.FlipSide).value();
  result.Cards.push_back(card);
  result.PointsPlaced += GameScene::GetCardPointValue(*card, trial.FlipSide);
}

BotTurnResult ChainFrom(const CardPtr& first, const std::vector<CardPtr>& hand, QXTurnProgress trial) {
  BotTurnResult result;
  trial.ClearTurnHistory();
  Lay(first, trial, result);

  const auto isLeft = [&](const CardPtr& card) { return std::ranges::find(result.Cards, card) == result.Cards.end(); };
  const auto follows = [&](const CardPtr& card) { return isLeft(card) && trial.ValidateTurn(card); };
  ExceptionReporter::Guarded("CalculatePoints", [&] {
    // The search restarts at the front of the hand each time, since a card refused before may fit
    // the new last card. Laid cards are excluded, so the loop ends.
    for (auto next = std::ranges::find_if(hand, follows); next != hand.end();
         next = std::ranges::find_if(hand, follows)) {
      Lay(*next, trial, result);
    }
  });

  result.WonAfter = result.Cards.size() == hand.size();
  result.HaveColorAfter = std::ranges::any_of(hand, [&](const CardPtr& card) {
    const auto& face = card->Face(trial.FlipSide);
    return isLeft(card) && face && face->Type == trial.LastTableCard->Type;
  });
  return result;
}

}  // namespace

QXCardColor ChooseColor(const std::vector<CardPtr>& hand, int side) {
  QXCardColor best = QXCardColor::Undefined;
  int bestPoints = 0;
  for (const CardPtr& card : hand) {
    const QXCardColor color = GameScene::GetCardColor(*card, side);
    const int points = GameScene::GetCardPointValue(*card, side);
    // The first coloured card is taken even if it is worth 0; later ones must be worth strictly
    // more. Coloured cards of 0, 5 and 5 points give the colour of the first 5.
    if (color == QXCardColor::Undefined || (best != QXCardColor::Undefined && points <= bestPoints)) continue;
    best = color;
    bestPoints = points;
  }
  return best;
}

std::optional<BotTurnResult> ChooseTurn(const std::vector<CardPtr>& hand, const QXTurnProgress& turn) {
  std::optional<BotTurnResult> best;
  ExceptionReporter::Info("foreach (QXDoubleSidedData startcard in sessionCards)");
  for (const CardPtr& first : hand) {
    Guard([&] {
      if (!turn.ValidateTurn(first)) return;
      BotTurnResult candidate = ChainFrom(first, hand, turn.Clone());
      if (!best || candidate.Cards.size() > best->Cards.size()) best = std::move(candidate);
    });
    // A chain that uses the whole hand cannot be beaten, so the remaining starts are skipped.
    if (best && best->WonAfter) break;
  }
  return best;
}

}  // namespace kib::BotChoices
