/*
 * Runs the turns of a round. SetTurn opens a turn, the seat lays or draws, CloseTurn settles the
 * colour, going out and a switch of hands, and EndTurn applies the laid cards and moves on.
 * CloseTurn may stop to wait for a switch, and SwitchWith then finishes the turn. Moves check
 * everything before they change anything. PlaceHistory and WasDrawing in turn_ tell whether the
 * seat has acted, so both are cleared when a turn opens.
 */
#include "standin/rules/game.hpp"

#include <algorithm>

#include "base/random.hpp"

namespace kib::standin {
namespace {

// A call is accepted with one or two cards in hand, and is due when a seat lays from two.
constexpr std::size_t kCallAtCards = 2;
constexpr int kMissingCallCards = 2;
// With four seats, eight turns in a row without a card laid or drawn end the round.
constexpr int kLapsOfStalemate = 2;
/// Some piles that a lobby can put together never let anybody finish.
constexpr int kMostTurns = 2000;

const Card* FindCard(const Cards& cards, std::string_view uid) {
  const auto found = std::ranges::find_if(cards, [&](const Card& card) { return card.UID == uid; });
  return found == cards.end() ? nullptr : &*found;
}

}  // namespace

Game::Game(RuleSet rules, const std::vector<Player>& players, Deal deal, int firstSlot, Random& random,
           GameListener& listener)
    : rules_(std::move(rules)), random_(random), listener_(listener), pile_(std::move(deal.pile)), laid_{deal.start} {
  // If all players are in the same team, each seat plays for itself, as there would be no
  // opponents.
  const bool inTeams = rules_.IsOn("TeamPlay") && std::ranges::any_of(players, [&](const Player& player) {
                         return player.team != players.front().team;
                       });
  for (const Player& player : players) {
    const int slot = SeatCount();
    seats_.push_back({.player = player, .party = inTeams ? player.team : slot, .hand = std::move(deal.hands.at(slot))});
  }
  turn_.LastTableCard = Face(laid_.back());
  turn_.TurnTimeLeft = rules_.Value("TurnTime");
  // SetTurn looks up seats, so it can only run once they are filled.
  SetTurn(firstSlot);
}

void Game::Start() {
  if (state_ != State::Dealt) return;
  state_ = State::Running;
  if (Hand(current_).empty()) SetTurn(NextHolder(current_));
}

PlaceResult Game::Place(int slot, std::string_view uid) {
  const Card* card = FindCard(Hand(slot), uid);
  if (!card) return PlaceResult::NotInHand;
  const bool fits = MayLayOrDraw(slot) && turn_.ValidateTurn(*card);
  // A client never takes a refused steal card back, so there is no moment at which it is refused.
  const bool steals = !fits && IsRunning() && Face(*card).Type == QXCardType::WildSteal;
  if (!fits && !steals) return MayLayOrDraw(slot) ? PlaceResult::DoesNotFit : PlaceResult::NotYourTurn;

  // Only a steal gets this far during a fast pick, since HasTurn is false for every seat then.
  const bool cutsFastPick = turn_.WaitingForFastPick;
  if (cutsFastPick) EndFastPick();
  if (steals) SetTurn(slot);
  // This must come before the card leaves the hand, because the check wants exactly two cards.
  if (LacksCallFor(slot, uid)) seats_[slot].owesCall = true;
  Lay(slot, TakeFromHand(slot, uid));
  if (cutsFastPick) listener_.OnHandsChanged();
  if (steals) listener_.OnTurnStolen(slot);

  // With cards left the turn stays open until Pass or ChooseColor. After the last card CloseTurn
  // picks any colour itself.
  if (Hand(slot).empty()) {
    CloseTurn();
  } else if (turn_.WaitingForColor) {
    listener_.OnColorWanted();
  }
  return PlaceResult::Placed;
}

bool Game::Pass(int slot) {
  if (!HasTurn(slot) || !HasActed()) return false;
  if (turn_.WaitingForSwitchWith) {
    const std::vector<int> others = OtherHolders();
    return SwitchWith(slot, random_.Pick(others));
  }
  CloseTurn();
  return true;
}

bool Game::ChooseColor(int slot, QXCardColor color) {
  if (!HasTurn(slot) || !turn_.WaitingForColor || color == QXCardColor::Undefined) return false;
  SetColor(color);
  CloseTurn();
  return true;
}

bool Game::SwitchWith(int slot, int otherSlot) {
  if (!HasTurn(slot) || !turn_.WaitingForSwitchWith || std::ranges::count(OtherHolders(), otherSlot) == 0) return false;
  turn_.WaitingForSwitchWith = false;
  turn_.SwitchWithChosenSlot = otherSlot;
  std::swap(seats_[slot].hand, seats_[otherSlot].hand);
  ForgetCalls();
  listener_.OnHandsSwitched(slot);
  // CloseTurn would find the same card on top and ask for the switch again.
  EndTurn();
  return true;
}

bool Game::Call(int slot) {
  Seat& seat = seats_.at(slot);
  if (seat.hand.empty() || seat.hand.size() > kCallAtCards) return false;
  seat.called = true;
  // A late call still clears the debt while the turn is open, as EndTurn is what collects it.
  seat.owesCall = false;
  return true;
}

void Game::TimeOut() {
  if (!IsRunning()) return;
  if (turn_.WaitingForFastPick) return ResumeAfterFastPick();
  const int slot = current_;
  // DrawForTurn sets WasDrawing even when no card could be drawn, so Pass accepts the turn as
  // played.
  if (!HasActed()) DrawForTurn(TakeDueCards());
  Pass(slot);
}

const Card* Game::FirstFitting(int slot) const {
  if (!MayLayOrDraw(slot)) return nullptr;
  const Cards& hand = Hand(slot);
  const auto found = std::ranges::find_if(hand, [&](const Card& card) { return turn_.ValidateTurn(card); });
  return found == hand.end() ? nullptr : &*found;
}

bool Game::LacksCallFor(int slot, std::string_view uid) const {
  const Seat& seat = seats_.at(slot);
  if (!rules_.IsOn("Vok") || seat.player.isBot || seat.called || seat.hand.size() != kCallAtCards) return false;
  const Card* card = FindCard(seat.hand, uid);
  return card && Face(*card).Type != QXCardType::WildSteal && MayLayOrDraw(slot) && turn_.ValidateTurn(*card);
}

SwitchCause Game::WhySwitch() const {
  return HasLaid(QXCardType::WildSwitch) ? SwitchCause::SwitchCard : SwitchCause::Seven;
}

bool Game::HasTurn(int slot) const { return IsRunning() && slot == current_ && !turn_.WaitingForFastPick; }

bool Game::MayLayOrDraw(int slot) const { return HasTurn(slot) && !turn_.WaitingForSwitchWith; }

bool Game::HasActed() const { return turn_.WasDrawing || !turn_.PlaceHistory.empty(); }

// The top card may come from an earlier turn, so the history has to show that something was laid
// in this one.
bool Game::HasLaid(QXCardType type) const { return !turn_.PlaceHistory.empty() && Top().Type == type; }

bool Game::HasLaidNumberFor7n0(int number) const {
  return rules_.IsOn("7n0") && !turn_.PlaceHistory.empty() && IsNumbered(Top().Type) && Top().Number == number;
}

std::vector<int> Game::Holders() const {
  // Adding SeatCount() - 1 steps back by one without a negative remainder. With four seats and
  // seat 1 on turn, play in reverse gives 0, 3, 2 and finally 1 itself.
  const int step = turn_.Direction == 0 ? 1 : SeatCount() - 1;
  std::vector<int> slots;
  for (int distance = 1; distance <= SeatCount(); ++distance) {
    const int slot = (current_ + distance * step) % SeatCount();
    if (!Hand(slot).empty()) slots.push_back(slot);
  }
  return slots;
}

std::vector<int> Game::OtherHolders() const {
  std::vector<int> slots = Holders();
  std::erase(slots, current_);
  return slots;
}

int Game::NextHolder(int slot) const {
  const int step = turn_.Direction == 0 ? 1 : SeatCount() - 1;
  for (int tried = 0; tried < SeatCount(); ++tried) {
    slot = (slot + step) % SeatCount();
    if (!Hand(slot).empty()) break;
  }
  return slot;
}

// DrawType and CardsToDraw are left as they are, so a waiting penalty reaches the new seat. The
// first line still means the old seat, whose debt lapses.
void Game::SetTurn(int slot) {
  seats_.at(current_).owesCall = false;
  current_ = slot;
  anybodyDrew_ = false;
  turn_.ActualPlayer = seats_.at(slot).player.id;
  turn_.ClearTurnHistory();
  turn_.WasDrawing = false;
  turn_.WaitingForColor = false;
  turn_.WaitingForSwitchWith = false;
  turn_.LastDrawnCount = 0;
  turn_.LastDrawnCard.reset();
}

void Game::BeginTurn(int slot) {
  SetTurn(slot);
  if (turn_.DrawType == DrawTypes::kWildDouble) {
    // The number depends on the hand of the seat that must draw, so it is known only now: 6 cards
    // in hand give 6, and 14 give 10.
    turn_.CardsToDraw = std::min(static_cast<int>(Hand(slot).size()), kLongestDraw);
  }
  CountDownOpenHands();
  listener_.OnTurnBegan();
}

void Game::Lay(int slot, Card card) {
  turn_.AddPlace(std::make_shared<Card>(card));
  turn_.LastTableCard = Face(card);
  turn_.LastProcessedCard = card.UID;
  // Top() reads LastTableCard, so that has to be set first.
  turn_.WaitingForColor = GoesOnAnyColor(Top().Type);
  laid_.push_back(std::move(card));
  listener_.OnPlaced(slot, laid_.back());
}

Card Game::TakeFromHand(int slot, std::string_view uid) {
  Cards& hand = seats_[slot].hand;
  // The card must be in the hand, since a null from FindCard would give a meaningless position.
  const auto place = hand.begin() + (FindCard(hand, uid) - hand.data());
  Card card = std::move(*place);
  hand.erase(place);
  card.BombTicking = false;
  fuses_.erase(card.UID);
  return card;
}

void Game::SetColor(QXCardColor color) {
  turn_.WaitingForColor = false;
  // Only the turn state takes the colour. The card in laid_ keeps its own for when it returns to
  // the pile.
  turn_.LastTableCard.value().Color = color;
  listener_.OnColorChosen();
}

QXCardColor Game::FavouriteColor(int slot) {
  auto colors = kColors;
  // max takes the first of equals, so the shuffle settles ties by chance.
  random_.Shuffle(colors);
  return std::ranges::max(colors, {}, [&](QXCardColor color) {
    return std::ranges::count(Hand(slot), color, [&](const Card& card) { return Face(card).Color; });
  });
}

void Game::CloseTurn() {
  constexpr int kSwitchingNumber = 7;
  // The colour comes first because WildUnited discards by it, and that discard may empty the hand
  // before the check below.
  if (turn_.WaitingForColor) SetColor(FavouriteColor(current_));
  if (HasLaid(QXCardType::WildUnited)) DiscardColor(current_, Top().Color);

  if (Hand(current_).empty()) {
    GoOut(current_);
    if (IsOver()) return;
  } else if ((HasLaid(QXCardType::WildSwitch) || HasLaidNumberFor7n0(kSwitchingNumber)) && !OtherHolders().empty()) {
    turn_.WaitingForSwitchWith = true;
    return listener_.OnSwitchWanted();
  }
  EndTurn();
}

void Game::EndTurn() {
  const int next = ApplyLaidCards();
  if (seats_[current_].owesCall && !Hand(current_).empty()) {
    Give(current_, TakeFromPile(kMissingCallCards), DrawCause::MissingCall);
  }
  TickBombs();

  ++turns_;
  // Give leaves anybodyDrew_ alone when there were no cards, so a draw from an exhausted pile
  // counts as no move.
  turnsWithoutMove_ = anybodyDrew_ || !turn_.PlaceHistory.empty() ? 0 : turnsWithoutMove_ + 1;
  if (turns_ >= kMostTurns || turnsWithoutMove_ >= kLapsOfStalemate * SeatCount()) return EndByCount();

  // Clients deal drawn cards one by one, and would miss a change to a card that has not arrived yet.
  if (!anybodyDrew_) ApplyModes();
  turn_.ClearTurnHistory();
  // Keeps the next seat for when a fast pick delays its turn. The request is cleared even if no
  // pick starts.
  afterFastPick_ = next;
  if (!std::exchange(fastPickDue_, false) || !StartFastPick()) BeginTurn(next);
}

}  // namespace kib::standin
