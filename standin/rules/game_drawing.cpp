/*
 * Moves cards from the pile into hands. Draw, TryLuck and TimeOut take cards first and hand them
 * to DrawForTurn, which clears the waiting penalty and lets Give fill the hand. TakeDueCards reads
 * that penalty, so it has to run before. Drawing leaves the turn open.
 */
#include <algorithm>

#include "base/random.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {

DrawResult Game::Draw(int slot) {
  if (!MayLayOrDraw(slot) || turn_.ValidateDraw() == 0) return DrawResult::NotNow;
  // A waiting penalty may be drawn even with a fitting card in hand.
  if (rules_.IsOn("StrictMode") && turn_.DrawType == DrawTypes::kNone && FirstFitting(slot))
    return DrawResult::MustPlay;
  DrawForTurn(TakeDueCards());
  return DrawResult::Drew;
}

bool Game::CanTryLuck(int slot) const {
  return MayLayOrDraw(slot) && !seats_[slot].triedLuck && !HasActed() && turn_.DrawType == DrawTypes::kNone &&
         !FirstFitting(slot);
}

bool Game::TryLuck(int slot) {
  constexpr int kUnluckyCards = 2;
  if (!CanTryLuck(slot)) return false;
  seats_[slot].triedLuck = true;

  RefillPile();
  const auto fitting = std::ranges::find_if(pile_, [&](const Card& card) { return turn_.ValidateTurn(card); });
  const bool lucky = random_.Int(0, 2) == 0 && fitting != pile_.end();
  // Cards are taken from the back, so the swap makes the fitting card the one drawn.
  if (lucky) std::iter_swap(fitting, pile_.end() - 1);
  DrawForTurn(TakeFromPile(lucky ? 1 : kUnluckyCards));
  return true;
}

int Game::DrawCounter() const {
  const Penalty* penalty = PenaltyOf(Top().Type);
  // With 2 cards waiting and two Draw2 laid now, this gives 2 + 2 * 2 = 6. Before anything is laid
  // the history is empty, so the top card is not counted twice.
  return turn_.CardsToDraw + (penalty ? penalty->cards * static_cast<int>(turn_.PlaceHistory.size()) : 0);
}

void Game::RefillPile() {
  if (!pile_.empty()) return;
  // The top card stays on the table, so laid_ must not be empty. If it is the only one, the pile
  // stays empty too.
  pile_.assign(laid_.begin(), laid_.end() - 1);
  laid_.erase(laid_.begin(), laid_.end() - 1);
  random_.Shuffle(pile_);
}

std::optional<Card> Game::TakeFromPile() {
  RefillPile();
  if (pile_.empty()) return std::nullopt;
  Card card = std::move(pile_.back());
  pile_.pop_back();
  return card;
}

Cards Game::TakeFromPile(int count) {
  Cards cards;
  for (int taken = 0; taken < count; ++taken) {
    if (auto card = TakeFromPile()) cards.push_back(std::move(*card));
  }
  return cards;
}

Cards Game::TakeDueCards() {
  const auto takeUntil = [&](const auto& isLast) {
    Cards cards;
    while (auto card = TakeFromPile()) {
      cards.push_back(std::move(*card));
      // The matching card is drawn as well, and the search stops at ten cards.
      if (isLast(cards.back()) || std::ssize(cards) == kLongestDraw) break;
    }
    return cards;
  };

  if (turn_.DrawType == DrawTypes::kWildFind0) {
    return takeUntil([&](const Card& card) { return IsNumbered(Face(card).Type) && Face(card).Number == 0; });
  }
  if (turn_.DrawType == DrawTypes::kFlipDarkDrawColor) {
    return takeUntil([&](const Card& card) { return Face(card).Color == Top().Color; });
  }
  if (turn_.DrawType == DrawTypes::kNone && rules_.IsOn("Draw2Match")) {
    return takeUntil([&](const Card& card) { return turn_.ValidateTurn(card); });
  }
  return TakeFromPile(turn_.ValidateDraw());
}

void Game::DrawForTurn(const Cards& cards) {
  // Has to be read before the next line clears it.
  const DrawCause cause = turn_.DrawType == DrawTypes::kNone ? DrawCause::Turn : DrawCause::Penalty;
  turn_.DrawType = DrawTypes::kNone;
  turn_.CardsToDraw = 0;
  turn_.WasDrawing = true;
  turn_.LastDrawnCount = static_cast<int>(cards.size());
  if (!cards.empty()) turn_.LastDrawnCard = Face(cards.back());
  Give(current_, cards, cause);
}

void Game::Give(int slot, const Cards& cards, DrawCause cause) {
  Seat& seat = seats_[slot];
  seat.hand.insert(seat.hand.end(), cards.begin(), cards.end());
  if (!cards.empty()) {
    anybodyDrew_ = true;
    // A grown hand needs a new call.
    seat.called = false;
  }
  listener_.OnDrew(slot, cards, cause);
}

}  // namespace kib::standin
