/*
 * Settles who has won, what it is worth and when the round ends. GoOut and Leave both lead to
 * SettleParties, which awards parties without cards and ends the round once at most one party
 * holds any, while EndByCount awards the party with the fewest points. A party counts as holding
 * while any of its seats has cards.
 */
#include <algorithm>

#include "standin/rules/game.hpp"

namespace kib::standin {

void Game::Leave(int slot) {
  Seat& seat = seats_.at(slot);
  if (IsOver() || seat.left) return;
  seat.left = true;
  seat.mustPick = false;
  const bool hadTurn = HasTurn(slot);
  if (hadTurn && turn_.WaitingForColor) SetColor(FavouriteColor(slot));
  for (const Card& card : Cards(seat.hand)) pile_.insert(pile_.begin(), TakeFromHand(slot, card.UID));
  listener_.OnHandsChanged();

  SettleParties();
  // SettleParties may have ended the round, and then no further turn may begin.
  if (!IsRunning()) return;
  if (hadTurn) {
    BeginTurn(NextHolder(slot));
  } else if (turn_.WaitingForFastPick && std::ranges::none_of(seats_, &Seat::mustPick)) {
    ResumeAfterFastPick();
  }
}

void Game::EndByCount() {
  if (IsOver()) return;
  const std::vector<int> parties = HoldingParties();
  if (winners_.empty() && !parties.empty()) {
    const auto points = [&](int party) { return PartyPoints(party); };
    const int best = std::ranges::min(parties, {}, points);
    // A tie for the fewest points awards nobody: 12, 12 and 30 end without a winner.
    if (std::ranges::count(parties, points(best), points) == 1) Award(best);
  }
  EndRound();
}

int Game::PartyPoints(int party) const {
  int points = 0;
  for (const Seat& seat : seats_) {
    if (seat.party != party) continue;
    for (const Card& card : seat.hand) points += PointsOf(Face(card));
  }
  return points;
}

std::vector<int> Game::HoldingParties() const {
  std::vector<int> parties;
  for (const Seat& seat : seats_) {
    if (!seat.hand.empty() && std::ranges::count(parties, seat.party) == 0) parties.push_back(seat.party);
  }
  return parties;
}

void Game::GoOut(int slot) {
  if (std::ranges::count(HoldingParties(), seats_[slot].party) > 0) listener_.OnWaitingForTeam(slot);
  SettleParties();
}

void Game::SettleParties() {
  const std::vector<int> holding = HoldingParties();
  for (const Seat& seat : seats_) {
    if (!seat.left && !seat.won && std::ranges::count(holding, seat.party) == 0) Award(seat.party);
  }
  // Reached when all the others have left, since a party that had gone out would have been awarded
  // in the loop above.
  if (holding.size() == 1 && winners_.empty()) Award(holding.front());
  if (holding.size() <= 1 || (!winners_.empty() && rules_.IsOn("OneWinner"))) EndRound();
}

void Game::Award(int party) {
  constexpr int kFirstWinnerBonus = 10;
  // Fixed before the loop fills winners_, so every member of the first party to win gets the same
  // bonus.
  const int bonus = winners_.empty() ? kFirstWinnerBonus : 0;
  int points = 0;
  for (const int other : HoldingParties()) points += other == party ? 0 : PartyPoints(other);

  for (int slot = 0; slot < SeatCount(); ++slot) {
    Seat& seat = seats_[slot];
    if (seat.party != party || seat.left) continue;
    seat.won = true;
    winners_.push_back(slot);
    listener_.OnWon(slot, points, bonus);
  }
}

void Game::EndRound() {
  // With the marks cleared first, EndFastPick hands out nothing and returns the whole offer to the
  // pile.
  for (Seat& seat : seats_) seat.mustPick = false;
  if (turn_.WaitingForFastPick) EndFastPick();
  state_ = State::Over;
  listener_.OnRoundOver();
}

}  // namespace kib::standin
