/*
 * Carries out what laid cards and lobby modes do beyond the placing itself. ApplyLaidCards changes
 * turn_ and returns the slot that plays next; types without a branch of their own go on to
 * ApplySpecialCard, which shares ShuffleNumbers, PlantBombs and the fastPickDue_ flag with
 * ApplyModes. Lasting effects are kept as counters that CountDownOpenHands and TickBombs take down
 * one at a time. The listener hears of an effect after the state has changed.
 */
#include <algorithm>

#include "base/random.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {
namespace {

using enum QXCardType;

constexpr int kOpenTurns = 4;
constexpr int kFuseTurns = 3;
constexpr int kBombCards = 2;
constexpr int kLapsBetweenShuffles = 3;
constexpr int kLapsBetweenFastPicks = 5;

}  // namespace

// The top card's type speaks for the whole PlaceHistory, and the number of cards multiplies or
// cancels its effect. An empty history only passes the turn on.
int Game::ApplyLaidCards() {
  if (turn_.PlaceHistory.empty()) return NextHolder(current_);
  const int count = static_cast<int>(turn_.PlaceHistory.size());
  const bool isOdd = count % 2 == 1;
  const QXCardType type = Top().Type;

  if (const Penalty* penalty = PenaltyOf(type)) {
    turn_.DrawType = penalty->drawType;
    // Penalties add up: with 2 cards already due, two cards worth 2 each make 2 + 2 * 2 = 6. A
    // penalty of 0 cards sets the sum back to 0.
    turn_.CardsToDraw = penalty->cards == 0 ? 0 : turn_.CardsToDraw + count * penalty->cards;
    turn_.SpecialSender = turn_.ActualPlayer;
  } else if (type == Skip) {
    return SkipSeats(count);
  } else if (type == FlipDarkSkipAll && !Hand(current_).empty()) {
    listener_.OnSkippedAll(current_);
    return current_;
  } else if ((type == Reverse || type == FlipDarkReverse) && isOdd) {
    // Two reverses cancel out, so only an odd count turns 0 into 1 or 1 into 0.
    turn_.Direction = 1 - turn_.Direction;
    listener_.OnDirectionChanged();
    // Between two holders the order is the same in both directions, so a reverse counts as one
    // skip.
    if (Holders().size() == 2 && !Hand(current_).empty()) return SkipSeats(1);
  } else if ((type == FlipLightFlipSide || type == FlipDarkFlipSide) && isOdd) {
    turn_.FlipSide = 1 - turn_.FlipSide;
    listener_.OnFlipped();
  } else if (HasLaidNumberFor7n0(0)) {
    PassHandsOn();
  } else {
    ApplySpecialCard(type);
  }
  return NextHolder(current_);
}

int Game::SkipSeats(int count) {
  std::vector<int> skipped = OtherHolders();
  // The last slot left in the list decides who is next, so the order of OtherHolders matters. A
  // count above its size skips everybody once.
  if (std::ssize(skipped) > count) skipped.resize(count);
  if (skipped.empty()) return current_;
  listener_.OnSkipped(skipped);
  return NextHolder(skipped.back());
}

void Game::ApplySpecialCard(QXCardType type) {
  switch (type) {
    case WildNumberShuffle:
      return ShuffleNumbers();
    case WildDisarm:
      return DisarmOpponents();
    case WildBlackHole:
      return MixHands();
    case WildFastPick:
      fastPickDue_ = true;
      return;
    case WildWatcher:
      // Counts 5, 4, 3, 2, 1 and ends with the fifth call of CountDownOpenHands. A second card
      // starts again at 5 and does not add to the rest.
      watcherTurns_ = kOpenTurns + 1;
      return listener_.OnWatcher(true);
    case WildSight:
      seats_[current_].sightTurns = kOpenTurns + 1;
      return listener_.OnSight(current_, true);
    case WildBomb: {
      std::vector<int> opponents = Holders();
      std::erase_if(opponents, [&](int slot) { return seats_[slot].party == seats_[current_].party; });
      return PlantBombs(opponents);
    }
    default:
      return;
  }
}

void Game::ApplyModes() {
  const std::vector<int> holders = Holders();
  const int lap = static_cast<int>(holders.size());
  // A lap is one turn per holder: with 4 holders the wait is 3 * 4 = 12 turns. ShuffleNumbers
  // notes the turn itself, so a laid WildNumberShuffle restarts the wait as well.
  if (rules_.IsOn("NumberShuffle") && turns_ - lastShuffleTurn_ >= kLapsBetweenShuffles * lap) ShuffleNumbers();
  if (rules_.IsOn("FastPick") && turns_ - lastFastPickTurn_ >= kLapsBetweenFastPicks * lap) fastPickDue_ = true;
  if (rules_.IsOn("BombMode") && fuses_.empty()) PlantBombs({random_.Pick(holders)});
}

void Game::ForgetCalls() {
  for (Seat& seat : seats_) seat.called = seat.owesCall = false;
}

void Game::DiscardColor(int slot, QXCardColor color) {
  // Walks a copy of the hand, because TakeFromHand changes the hand itself.
  for (const Card& held : Cards(Hand(slot))) {
    if (Face(held).Color != color) continue;
    const Card card = TakeFromHand(slot, held.UID);
    laid_.insert(laid_.begin(), card);
    listener_.OnDiscarded(slot, card);
  }
}

void Game::PassHandsOn() {
  const std::vector<int> holders = Holders();
  if (holders.size() < 2) return;
  // Swapping from the back moves each hand one holder on: a, b, c becomes a, c, b and then c, a,
  // b.
  for (std::size_t i = holders.size() - 1; i > 0; --i) std::swap(seats_[holders[i]].hand, seats_[holders[i - 1]].hand);
  ForgetCalls();
  listener_.OnHandsSwitched(current_);
}

void Game::MixHands() {
  const std::vector<int> holders = Holders();
  Cards cards;
  for (const int slot : holders) std::ranges::move(std::exchange(seats_[slot].hand, {}), std::back_inserter(cards));
  random_.Shuffle(cards);
  // Deals in turn, so hand sizes even out and the first holders get the spare cards: 11 cards
  // among 3 holders make 4, 4 and 3.
  for (std::size_t i = 0; i < cards.size(); ++i) seats_[holders[i % holders.size()]].hand.push_back(cards[i]);
  ForgetCalls();
  listener_.OnBlackHole();
}

void Game::ShuffleNumbers() {
  lastShuffleTurn_ = turns_;
  Cards changed;
  for (Seat& seat : seats_) {
    for (Card& card : seat.hand) {
      QXCardData& face = FaceOf(card, turn_.FlipSide);
      if (!IsNumbered(face.Type)) continue;
      // The step is at least 1 and at most kHighestNumber, so the number always changes and stays
      // in range. If the highest were 9, a 7 with a step of 5 would become 12 % 10 = 2.
      face.Number = (face.Number + random_.Int(1, kHighestNumber + 1)) % (kHighestNumber + 1);
      changed.push_back(card);
    }
  }
  listener_.OnNumbersShuffled(changed);
}

void Game::DisarmOpponents() {
  Cards changed;
  for (Seat& seat : seats_) {
    if (seat.party == seats_[current_].party) continue;
    for (Card& card : seat.hand) {
      QXCardData& face = FaceOf(card, turn_.FlipSide);
      if (!GoesOnAnyColor(face.Type)) continue;
      face.Type = turn_.FlipSide == 0 ? Number : FlipDarkNum;
      face.Color = random_.Pick(kColors);
      // Starts at 1, so a disarmed card never becomes a 0.
      face.Number = random_.Int(1, kHighestNumber + 1);
      changed.push_back(card);
    }
  }
  listener_.OnDisarmed(changed);
}

void Game::PlantBombs(const std::vector<int>& slots) {
  Cards planted;
  for (const int slot : slots) {
    // Holds pointers so that the flag is set on the card in the hand, not on a copy. The hand must
    // not grow or shrink while they are in use.
    std::vector<Card*> quiet;
    for (Card& card : seats_[slot].hand) {
      if (!card.BombTicking) quiet.push_back(&card);
    }
    if (quiet.empty()) continue;
    Card& card = *random_.Pick(quiet);
    card.BombTicking = true;
    // The fuse belongs to the card's UID, so it runs on when the card changes hands.
    fuses_[card.UID] = kFuseTurns;
    planted.push_back(card);
  }
  listener_.OnBombsPlanted(planted);
}

// Only cards in the current hand tick, so a fuse of 3 burns down on the third call that finds its
// card there. Explosions wait until the walk is over, because Give changes the hand being walked.
void Game::TickBombs() {
  Cards exploded;
  for (Card& card : seats_[current_].hand) {
    if (!card.BombTicking || --fuses_[card.UID] > 0) continue;
    card.BombTicking = false;
    fuses_.erase(card.UID);
    exploded.push_back(card);
  }
  for (const Card& card : exploded) {
    listener_.OnBombExploded(current_, card);
    Give(current_, TakeFromPile(kBombCards), DrawCause::Bomb);
  }
}

Cards Game::TickingCards() const {
  Cards cards;
  for (const Seat& seat : seats_) std::ranges::copy_if(seat.hand, std::back_inserter(cards), &Card::BombTicking);
  return cards;
}

void Game::CountDownOpenHands() {
  if (watcherTurns_ > 0 && --watcherTurns_ == 0) listener_.OnWatcher(false);
  for (int slot = 0; slot < SeatCount(); ++slot) {
    int& turns = seats_[slot].sightTurns;
    // A counter at 0 stays there, so the end is told once, on the step from 1 to 0.
    if (turns > 0 && --turns == 0) listener_.OnSight(slot, false);
  }
}

int Game::OpenTurnsFor(std::optional<int> viewer) const {
  return std::max(watcherTurns_, viewer ? seats_.at(*viewer).sightTurns : 0);
}

}  // namespace kib::standin
