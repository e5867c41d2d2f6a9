#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/qx_turn_progress.hpp"
#include "standin/rules/deal.hpp"
#include "standin/rules/game_listener.hpp"
#include "standin/rules/rule_set.hpp"

namespace kib::standin {

enum class PlaceResult { Placed, NotInHand, NotYourTurn, DoesNotFit };
enum class DrawResult { Drew, NotNow, MustPlay };

/// One round by the rules of docs/rules.md. It knows nothing of clocks or connections. A move that is not allowed
/// changes nothing.
class Game {
 public:
  struct Player {
    std::string id;
    int team = 0;
    /// A bot's client cannot count its cards in the middle of a turn, so bots are never punished for a missing call.
    bool isBot = false;
  };

  Game(RuleSet rules, const std::vector<Player>& players, Deal deal, int firstSlot, Random& random,
       GameListener& listener);

  /// Opens the first turn.
  void Start();

  PlaceResult Place(int slot, std::string_view uid);
  DrawResult Draw(int slot);
  bool TryLuck(int slot);
  /// Ends a turn in which the seat has laid or drawn, and leaves any open choice to the game.
  bool Pass(int slot);
  bool ChooseColor(int slot, QXCardColor color);
  bool SwitchWith(int slot, int otherSlot);
  /// Without a uid the seat takes any of the offered cards.
  bool FastPick(int slot, std::optional<std::string_view> uid);
  /// False when the seat holds too many cards, or none.
  bool Call(int slot);
  /// The seat's cards go under the pile.
  void Leave(int slot);
  /// Makes the moves that are still awaited: draws for the seat on turn and passes, or finishes a fast pick.
  void TimeOut();
  /// The round's time is used up.
  void EndByCount();

  bool IsRunning() const { return state_ == State::Running; }
  bool IsOver() const { return state_ == State::Over; }
  const RuleSet& Rules() const { return rules_; }
  const QXTurnProgress& Turn() const { return turn_; }
  const QXCardData& Top() const { return turn_.LastTableCard.value(); }
  int Current() const { return current_; }
  int SeatCount() const { return static_cast<int>(seats_.size()); }
  const Cards& Hand(int slot) const { return seats_.at(slot).hand; }
  const Cards& Pile() const { return pile_; }
  /// The top card comes last.
  const Cards& Laid() const { return laid_; }
  /// The cards of a running fast pick that nobody has taken.
  const Cards& Offer() const { return offer_; }
  /// In the order in which they won.
  const std::vector<int>& Winners() const { return winners_; }

  /// The first card of the hand that may be laid now.
  const Card* FirstFitting(int slot) const;
  bool CanTryLuck(int slot) const;
  bool HasCalled(int slot) const { return seats_.at(slot).called; }
  /// Laying this card is allowed but needs the call that the seat has not made.
  bool LacksCallFor(int slot, std::string_view uid) const;
  bool MustFastPick(int slot) const { return seats_.at(slot).mustPick; }
  SwitchCause WhySwitch() const;
  /// The waiting penalty together with what this turn's cards add to it.
  int DrawCounter() const;
  /// For how many turns, this one included, a seat (or a spectator) sees every hand.
  int OpenTurnsFor(std::optional<int> viewer) const;
  Cards TickingCards() const;

 private:
  static constexpr int kLongestDraw = 10;

  enum class State { Dealt, Running, Over };

  struct Seat {
    Player player;
    /// Seats of one party win together: a team, or a seat alone.
    int party = 0;
    Cards hand{};
    bool left = false;
    bool won = false;
    bool called = false;
    bool owesCall = false;
    bool triedLuck = false;
    bool mustPick = false;
    int sightTurns = 0;
  };

  const QXCardData& Face(const Card& card) const { return FaceOf(card, turn_.FlipSide); }
  bool HasTurn(int slot) const;
  bool MayLayOrDraw(int slot) const;
  bool HasActed() const;
  bool HasLaid(QXCardType type) const;
  bool HasLaidNumberFor7n0(int number) const;
  /// The seats that hold cards, in the order of play, starting after the seat on turn.
  std::vector<int> Holders() const;
  std::vector<int> OtherHolders() const;
  int NextHolder(int slot) const;

  void SetTurn(int slot);
  void BeginTurn(int slot);
  void Lay(int slot, Card card);
  Card TakeFromHand(int slot, std::string_view uid);
  void SetColor(QXCardColor color);
  QXCardColor FavouriteColor(int slot);
  void CloseTurn();
  void EndTurn();

  std::optional<Card> TakeFromPile();
  void RefillPile();
  Cards TakeFromPile(int count);
  Cards TakeDueCards();
  void DrawForTurn(const Cards& cards);
  void Give(int slot, const Cards& cards, DrawCause cause);

  /// Gives the seat whose turn comes next.
  int ApplyLaidCards();
  int SkipSeats(int count);
  void ApplySpecialCard(QXCardType type);
  void ApplyModes();
  void ForgetCalls();
  void DiscardColor(int slot, QXCardColor color);
  void PassHandsOn();
  void MixHands();
  void ShuffleNumbers();
  void DisarmOpponents();
  void PlantBombs(const std::vector<int>& slots);
  void TickBombs();
  void CountDownOpenHands();
  bool StartFastPick();
  void TakeOffered(int slot, std::size_t index);
  void EndFastPick();
  void ResumeAfterFastPick();

  int PartyPoints(int party) const;
  std::vector<int> HoldingParties() const;
  void GoOut(int slot);
  void SettleParties();
  void Award(int party);
  void EndRound();

  RuleSet rules_;
  Random& random_;
  GameListener& listener_;
  State state_ = State::Dealt;
  std::vector<Seat> seats_;
  Cards pile_;
  Cards laid_;
  Cards offer_;
  QXTurnProgress turn_;
  int current_ = 0;
  int afterFastPick_ = 0;
  std::vector<int> winners_;
  /// The holder's turns left, by the uid of a ticking card.
  std::map<std::string, int> fuses_;
  int watcherTurns_ = 0;
  bool anybodyDrew_ = false;
  bool fastPickDue_ = false;
  int turns_ = 0;
  int turnsWithoutMove_ = 0;
  int lastShuffleTurn_ = 0;
  int lastFastPickTurn_ = 0;
};

}  // namespace kib::standin
