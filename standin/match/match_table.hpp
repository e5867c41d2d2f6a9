/*
 * Declares the state machine that carries one match from loading through dealing, play and results
 * to its end. Commands, elapsed seconds and changes in who is connected come in through the public
 * methods. The private handlers act on them and drive the `Game`, which reports back through the
 * listener overrides at the end of the class. The phase decides which state can be used, above all
 * the round in `game_`. Slots index `seats_` from the deal on, so a seat that is given up is
 * marked as gone and keeps its place.
 */
#pragma once

#include <initializer_list>
#include <optional>

#include "base/random.hpp"
#include "model/winners_session.hpp"
#include "standin/match/attendee.hpp"
#include "standin/match/match.hpp"
#include "standin/rules/game.hpp"

namespace kib::standin {

/// The inside of a `Match`: it turns commands into moves of a `Game`, and what happens there into messages.
class MatchTable : private GameListener {
 public:
  // The order matters: `HasTable` tests a range, so a phase put between Dealing and Closing counts
  // as having a table.
  enum class Phase { Loading, ChoosingSeats, Dealing, Playing, Closing, Results, Countdown, Over };

  MatchTable(MatchHost& host, MatchSetup setup);

  bool Handle(const std::string& playerId, const RJMMessage& message);
  void Advance(double seconds);
  void Leave(const std::string& playerId);
  // A watcher who disconnects is dropped at once, while a seat is kept until its absence has
  // lasted too long.
  void SetConnected(const std::string& playerId, bool connected);
  void AddWatcher(Watcher watcher);
  // Also returns true for somebody who already has a seat or is queued; false means that seats and
  // queue together are full.
  bool AddLateJoiner(PlayerSession seat);
  void MasterChanged(const std::string& playerId, const std::string& nickname);

  Phase CurrentPhase() const { return phase_; }
  bool HasTable() const { return phase_ >= Phase::Dealing && phase_ <= Phase::Closing; }
  bool ShowsResults() const { return phase_ == Phase::Results || phase_ == Phase::Countdown; }
  std::optional<int> SlotOf(const std::string& playerId) const;
  // Null until a round has been created. The table keeps ownership, so the pointer is only
  // borrowed.
  const Game* Round() const { return game_.get(); }

 private:
  using Lines = std::initializer_list<RJMMessage::Line>;

  /// Who may send a command, and when; anything else is ignored.
  enum class From { Anybody, Seat, SeatInPlay, BotDriver };

  // The name is a view, so it has to refer to text that outlives the entry, such as a literal.
  struct Command {
    std::string_view name;
    From from;
    void (MatchTable::*handler)(Attendee&, RJMMessage&);
  };

  static const Command* FindCommand(std::string_view name);
  bool Allows(From from, const Attendee& sender) const;
  void Step(double seconds);
  void Enter(Phase phase, double seconds);
  void OnTimer();

  // The pointers lead into the vectors of seats and watchers, so they must not be kept while
  // somebody is added or a watcher is erased.
  std::vector<Attendee*> Everybody();
  // Null if nobody has this id. The result can be a watcher, whose slot is no index into `seats_`.
  Attendee* Find(const std::string& playerId);
  Attendee* FindSeat(int slot);
  void Send(const Attendee& to, std::string_view command, Lines lines = {});
  /// For a client that has a table or is laying one out.
  void Tell(Attendee& to, std::string_view command, Lines lines = {});
  void TellTable(std::string_view command, Lines lines = {});
  void TellTableAndResults(std::string_view command, Lines lines = {});
  void SendToAllOn(Screen screen, std::string_view command, Lines lines = {});
  void Record(const Attendee& who, Deed deed);
  int OpenTurnsFor(const Attendee& viewer) const;
  std::string SeatList(int uncoveredRounds) const;
  std::string SeatListFor(const Attendee& viewer) const { return SeatList(OpenTurnsFor(viewer)); }
  std::string TurnText() const;
  int WatcherCount() const { return static_cast<int>(watchers_.size()); }

  void OnScreenChanged(Attendee& who, RJMMessage& message);
  void OnRestore(Attendee& who, RJMMessage& message);
  void OnCheckIfLate(Attendee& who, RJMMessage& message);
  void OnKick(Attendee& who, RJMMessage& message);
  void OnGetWatchers(Attendee& who, RJMMessage& message);
  bool IsPresent(const Attendee& who) const;
  void Arrive(Attendee& who);
  void SendRestore(const Attendee& who);
  void CatchUp(Attendee& who);
  void CountAbsence(double seconds);
  void Remove(Attendee& seat, bool kicked);
  void Vacate(Attendee& seat);

  void OnReserveSpot(Attendee& who, RJMMessage& message);
  void OnBotAssignSpot(Attendee& who, RJMMessage& message);
  void OnUpdateRules(Attendee& who, RJMMessage& message);
  void BeginLoading();
  void ReportLoading();
  void ProceedWhenReady();
  void EndLoading();
  void ShowSeatChoice(Attendee& who);
  void ShowSeatChoiceToAll();
  void AssignFreeSpot(Attendee& seat);
  void ArrangeSeats();
  void DealRound();
  void BeginPlay();
  void SendRoundState(Attendee& who);
  bool LacksOpponents() const;

  void OnPlaceCard(Attendee& who, RJMMessage& message);
  void OnDrawRequest(Attendee& who, RJMMessage& message);
  void OnTryLuck(Attendee& who, RJMMessage& message);
  void OnPass(Attendee& who, RJMMessage& message);
  void OnColorChoose(Attendee& who, RJMMessage& message);
  void OnSwitchWithChosen(Attendee& who, RJMMessage& message);
  void OnFastPickCard(Attendee& who, RJMMessage& message);
  void OnCall(Attendee& who, RJMMessage& message);
  // Lets a command be known and still have no effect.
  void Ignore(Attendee&, RJMMessage&) {}
  // Needs a round; `at` throws if the current slot has no seat.
  Attendee& SeatOnTurn() { return seats_.at(game_->Current()); }
  void StartTurnClock();
  void SendNextTurn(const Attendee& who);
  void SendSwitchRequest(const Attendee& who);
  void SendFastPick(const Attendee& who);
  void AdvancePlay(double seconds);
  void OnTurnTimeOut();

  void OnBotPlace(Attendee& who, RJMMessage& message);
  void OnBotDraw(Attendee& who, RJMMessage& message);
  void OnBotPass(Attendee& who, RJMMessage& message);
  void OnBotColorChoose(Attendee& who, RJMMessage& message);
  void OnBotCall(Attendee& who, RJMMessage& message);
  /// The one client that plays and speaks for the bots; null while there is none.
  const Attendee* BotDriver();
  bool IsBotsTurn();
  // A reply counts only if it carries the latest number: once `botTurn_` has gone from 4 to 5, a
  // reply with 4 is dropped even if a bot is still on turn.
  bool IsCurrentBotTurn(int turnNumber) { return turnNumber == botTurn_ && IsBotsTurn(); }
  void AskBot();
  void FastPickForBots();

  void OnGameChat(Attendee& who, RJMMessage& message);
  void OnCustomChat(Attendee& who, RJMMessage& message);
  void OnReaction(Attendee& who, RJMMessage& message);
  void OnThrowTomato(Attendee& who, RJMMessage& message);
  void OnCardHovered(Attendee& who, RJMMessage& message);
  void OnBotCardHovered(Attendee& who, RJMMessage& message);
  void OnBotInteraction(Attendee& who, RJMMessage& message);
  void OnSendLike(Attendee& who, RJMMessage& message);
  Attendee* FindDrivenBot(const Attendee& driver, const std::string& botId);
  void Chat(const Attendee& who, const std::string& text);
  void Throw(const Attendee& who, const Attendee& target);
  void GiveTomato(Attendee& seat);
  void RelayHover(const Attendee& sender, int slot, const std::string& uid);

  // The round reports through these overrides. They read `game_` for what the arguments leave out,
  // such as the draw counter after a placed card.
  void OnTurnBegan() override;
  void OnTurnStolen(int slot) override;
  void OnPlaced(int slot, const Card& card) override;
  void OnDiscarded(int slot, const Card& card) override;
  void OnDrew(int slot, const Cards& cards, DrawCause cause) override;
  void OnColorWanted() override;
  void OnColorChosen() override;
  void OnSwitchWanted() override;
  void OnDirectionChanged() override;
  void OnSkipped(const std::vector<int>& slots) override;
  void OnSkippedAll(int bySlot) override;
  void OnFlipped() override;
  void OnHandsSwitched(int bySlot) override;
  void OnHandsChanged() override;
  void OnBlackHole() override;
  void OnNumbersShuffled(const Cards& cards) override;
  void OnDisarmed(const Cards& cards) override;
  void OnWatcher(bool started) override;
  void OnSight(int slot, bool started) override;
  void OnBombsPlanted(const Cards& cards) override;
  void OnBombExploded(int slot, const Card& card) override;
  void OnFastPickStarted() override;
  void OnFastPicked(int slot, const Card& card) override;
  void OnFastPickEnded() override;

  void OnWaitingForTeam(int slot) override;
  void OnWon(int slot, int points, int firstBonus) override;
  void OnRoundOver() override;
  std::vector<std::string> MatchWinners();
  bool WonMatch(const Attendee& seat) const;
  void Reward(Attendee& seat);
  void RecordMatch(const Attendee& seat);
  PropertyMap SessionStats(const Attendee& seat);
  void ShowResults();
  void StartCountdown();
  void LeaveResults();
  void Finish();

  // Only a reference, so the host has to outlive the table.
  MatchHost& host_;
  MatchKind kind_;
  Random random_;
  RuleProperties rules_;
  /// The master's changes that wait for the next round.
  RuleProperties changedRules_;
  /// By slot, from the deal on.
  std::vector<Attendee> seats_;
  // Watchers have slot -1 and are erased when they go, unlike seats.
  std::vector<Attendee> watchers_;
  // Late joiners, who get their seats when an unfinished match leaves the results.
  std::vector<PlayerSession> queue_;
  bool beganWithOpponents_;

  Phase phase_ = Phase::Loading;
  /// Seconds until the phase, or in play the awaited move, runs out.
  double timer_ = 0;
  int roundNumber_ = 0;
  // Restoring a client reads this without a null check, so it has to exist from Dealing to the end
  // of the countdown.
  std::unique_ptr<Game> game_;
  std::optional<double> roundTimer_;
  /// How long clients need for the effects that precede the next turn.
  double effectSeconds_ = 0;
  // Empty while no fast pick on behalf of absent seats is pending.
  std::optional<double> botPickTimer_;

  // Goes up with each request that is really sent to a driver, and not when there is nobody to
  // ask.
  int botTurn_ = 0;
  // Empty if nobody could be asked, and cleared when the asked client returns to its table.
  std::string askedDriver_;
  // Tells a bot's refusal to choose a color from a pass sent before it was asked for one.
  bool askedBotForColor_ = false;

  // Filled when the round ends and sent to clients throughout the results.
  WinnersSession result_;
  // Empty means that the match goes on; `result_.Finished` is derived from this.
  std::vector<std::string> matchWinners_;
  // Gathered while the results are sent out; it makes the countdown longer.
  bool anybodyHatches_ = false;
};

}  // namespace kib::standin
