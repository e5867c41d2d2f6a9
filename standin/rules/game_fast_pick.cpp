/*
 * Runs the fast pick, in which the holders each take one card from a common offer. StartFastPick
 * fills offer_ and sets the mustPick marks, FastPick clears one mark per card taken, and when none
 * is left ResumeAfterFastPick closes the offer and begins the next turn.
 */
#include <algorithm>

#include "base/random.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {

bool Game::FastPick(int slot, std::optional<std::string_view> uid) {
  if (!IsRunning() || !MustFastPick(slot)) return false;
  // Without a uid chance decides; a uid that is not on offer is refused.
  const auto card = uid ? std::ranges::find_if(offer_, [&](const Card& offered) { return offered.UID == *uid; })
                        : offer_.begin() + random_.Int(0, static_cast<int>(offer_.size()));
  if (card == offer_.end()) return false;
  TakeOffered(slot, card - offer_.begin());
  if (std::ranges::none_of(seats_, &Seat::mustPick)) ResumeAfterFastPick();
  return true;
}

bool Game::StartFastPick() {
  const std::vector<int> holders = Holders();
  // The top laid card must stay: 3 in the pile and 4 laid give 3 + 4 - 1 = 6 to offer.
  if (pile_.size() + laid_.size() - 1 < holders.size()) return false;
  lastFastPickTurn_ = turns_;
  offer_ = TakeFromPile(static_cast<int>(holders.size()));
  for (const int slot : holders) seats_[slot].mustPick = true;
  turn_.WaitingForFastPick = true;
  listener_.OnFastPickStarted();
  return true;
}

void Game::TakeOffered(int slot, std::size_t index) {
  Seat& seat = seats_[slot];
  seat.mustPick = false;
  seat.called = false;
  seat.hand.push_back(offer_.at(index));
  offer_.erase(offer_.begin() + static_cast<std::ptrdiff_t>(index));
  listener_.OnFastPicked(slot, seat.hand.back());
}

void Game::EndFastPick() {
  for (int slot = 0; slot < SeatCount(); ++slot) {
    // Whoever still has to pick gets the first card left.
    if (MustFastPick(slot)) TakeOffered(slot, 0);
  }
  // Cards can be left over when a holder has gone or the round ends early.
  pile_.insert(pile_.begin(), offer_.begin(), offer_.end());
  offer_.clear();
  turn_.WaitingForFastPick = false;
  listener_.OnFastPickEnded();
}

void Game::ResumeAfterFastPick() {
  EndFastPick();
  // Whoever came to the table during the pick has not seen where the cards went.
  listener_.OnHandsChanged();
  BeginTurn(Hand(afterFastPick_).empty() ? NextHolder(afterFastPick_) : afterFastPick_);
}

}  // namespace kib::standin
