/*
 * Runs a match as a sequence of phases, driven by commands and by elapsed time. Handle looks a
 * command up, checks that its sender may use it now and calls the handler. Advance cuts time into
 * short steps, in which absences are counted, play moves on and the phase's timer may run out.
 * Messages go out through a few helpers that pick their receivers by the screen each client shows,
 * and hold some back for clients still laying out a table.
 */
#include "standin/match/match_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace kib::standin {

MatchTable::MatchTable(MatchHost& host, MatchSetup setup)
    : host_(host),
      kind_(setup.kind),
      random_(setup.seed),
      rules_(std::move(setup.rules)),
      beganWithOpponents_(setup.seats.size() > 1) {
  if (setup.seats.empty() || std::ssize(setup.seats) > kMaxSeats)
    throw std::invalid_argument("A match has 1 to 8 seats");
  for (PlayerSession& session : setup.seats) {
    // The slot is the index in `seats_`, and FindSeat relies on that: the third seat gets slot 2.
    session.Slot = static_cast<int>(seats_.size());
    session.Points = 0;
    seats_.push_back({.session = std::move(session)});
  }
  BeginLoading();
}

const MatchTable::Command* MatchTable::FindCommand(std::string_view name) {
  using enum From;
  static constexpr Command kCommands[] = {
      {"ScreenChanged", Anybody, &MatchTable::OnScreenChanged},
      {"RestoreGameConnection", Anybody, &MatchTable::OnRestore},
      {"CheckIfImLate", Anybody, &MatchTable::OnCheckIfLate},
      {"GetWatchers", Anybody, &MatchTable::OnGetWatchers},
      {"Kick", Seat, &MatchTable::OnKick},
      {"UpdateGameRules", Seat, &MatchTable::OnUpdateRules},
      {"ReserveSpot", Seat, &MatchTable::OnReserveSpot},
      {"BotAssignSpot", Seat, &MatchTable::OnBotAssignSpot},
      {"PlaceCard", Seat, &MatchTable::OnPlaceCard},
      {"DrawRequest", SeatInPlay, &MatchTable::OnDrawRequest},
      {"TryLuck", SeatInPlay, &MatchTable::OnTryLuck},
      {"DontWanna", SeatInPlay, &MatchTable::OnPass},
      {"ColorChoose", SeatInPlay, &MatchTable::OnColorChoose},
      {"SwitchWithChosen", SeatInPlay, &MatchTable::OnSwitchWithChosen},
      {"FastPickCard", SeatInPlay, &MatchTable::OnFastPickCard},
      {"Vok", SeatInPlay, &MatchTable::OnCall},
      {"MakeMeWin", Anybody, &MatchTable::Ignore},
      {"BotPlace", BotDriver, &MatchTable::OnBotPlace},
      {"BotDraw", BotDriver, &MatchTable::OnBotDraw},
      {"BotDontWanna", BotDriver, &MatchTable::OnBotPass},
      {"BotColorChoose", BotDriver, &MatchTable::OnBotColorChoose},
      {"BotVok", BotDriver, &MatchTable::OnBotCall},
      {"BotCardHovered", Anybody, &MatchTable::OnBotCardHovered},
      {"BotInteraction", Anybody, &MatchTable::OnBotInteraction},
      {"CardHovered", SeatInPlay, &MatchTable::OnCardHovered},
      {"GameChat", Seat, &MatchTable::OnGameChat},
      {"CustomChat", Seat, &MatchTable::OnCustomChat},
      {"BarReaction", Seat, &MatchTable::OnReaction},
      {"ThrowTomato", Seat, &MatchTable::OnThrowTomato},
      {"SendLike", Anybody, &MatchTable::OnSendLike},
  };
  const auto* found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : found;
}

// Bot commands are taken only from the person whose id is in `askedDriver_`, so that other clients
// can't move the same bot.
bool MatchTable::Allows(From from, const Attendee& sender) const {
  switch (from) {
    case From::Anybody:
      return true;
    case From::Seat:
      return !sender.isWatcher;
    case From::SeatInPlay:
      return !sender.isWatcher && phase_ == Phase::Playing;
    case From::BotDriver:
      return sender.Id() == askedDriver_ && phase_ == Phase::Playing;
  }
  return false;
}

bool MatchTable::Handle(const std::string& playerId, const RJMMessage& message) {
  // Reading moves the cursor, so the copy is read and the caller's message stays as it was. After
  // the name, the copy's cursor stands on the first argument for the handler.
  RJMMessage arguments = message.Clone();
  const Command* command = FindCommand(arguments.GetAnotherString());
  if (!command) return false;

  // Once the match is over nobody is found, so a late "RestoreGameConnection" gets the "NotInGame"
  // answer below.
  Attendee* sender = phase_ == Phase::Over ? nullptr : Find(playerId);
  if (sender && !sender->session.IsBot) {
    // A message proves that the sender is back, even if nobody reported the connection as
    // restored.
    if (!sender->connected) SetConnected(playerId, true);
    // A command that isn't allowed now is dropped without an answer, yet still counts as the
    // match's own.
    if (Allows(command->from, *sender)) (this->*command->handler)(*sender, arguments);
  } else if (command->name == "RestoreGameConnection") {
    host_.Send(playerId, RJMMessage::Create("RestoreGameConnection", {0, "NotInGame"}));
  }
  return command->name != "ScreenChanged";
}

// 0.6 seconds run as steps of 0.25, 0.25 and 0.1. A step fires the timer at most once, so one long
// step would pass through a single phase where several were due.
void MatchTable::Advance(double seconds) {
  constexpr double kLongestStep = 0.25;
  while (seconds > 0 && phase_ != Phase::Over) {
    Step(std::min(seconds, kLongestStep));
    seconds -= kLongestStep;
  }
}

void MatchTable::Step(double seconds) {
  CountAbsence(seconds);
  // Counting absences can end the match, and then no timer may run.
  if (phase_ == Phase::Over) return;
  const bool anybodyPlays = std::ranges::any_of(seats_, [&](const Attendee& seat) { return IsPresent(seat); });
  // With nobody present the match stands still up to and including play, though absences were
  // already counted above. Later phases run on, so that a finished round still reaches its end.
  // The comparison depends on the order of the enumerators in Phase.
  if (!anybodyPlays && phase_ <= Phase::Playing) return;

  if (phase_ == Phase::Playing) AdvancePlay(seconds);
  timer_ -= seconds;
  if (timer_ <= 0) OnTimer();
}

// Time left over from the previous phase is not carried along: a timer at 0.1 that meets a step of
// 0.25 loses the other 0.15.
void MatchTable::Enter(Phase phase, double seconds) {
  phase_ = phase;
  timer_ = seconds;
}

// The timer isn't reset here. What is called must enter a phase or set a new time, or the next
// step calls it again.
void MatchTable::OnTimer() {
  switch (phase_) {
    case Phase::Loading:
      return EndLoading();
    case Phase::ChoosingSeats:
      return DealRound();
    case Phase::Dealing:
      return BeginPlay();
    case Phase::Playing:
      return OnTurnTimeOut();
    case Phase::Closing:
      return ShowResults();
    case Phase::Results:
      return StartCountdown();
    case Phase::Countdown:
      return LeaveResults();
    case Phase::Over:
      return;
  }
}

// Someone who has left has no slot, although the seat stays in `seats_` and keeps the others'
// slots from shifting.
std::optional<int> MatchTable::SlotOf(const std::string& playerId) const {
  for (const Attendee& seat : seats_) {
    if (!seat.gone && seat.Id() == playerId) return seat.session.Slot;
  }
  return std::nullopt;
}

// The pointers lead into `seats_` and `watchers_`; don't keep them across a change to either list.
std::vector<Attendee*> MatchTable::Everybody() {
  std::vector<Attendee*> all;
  for (Attendee& seat : seats_) all.push_back(&seat);
  for (Attendee& watcher : watchers_) all.push_back(&watcher);
  return all;
}

Attendee* MatchTable::Find(const std::string& playerId) {
  for (Attendee* attendee : Everybody()) {
    if (!attendee->gone && attendee->Id() == playerId) return attendee;
  }
  return nullptr;
}

// Unlike Find, this also returns seats whose player has gone. Null when the slot is out of range.
Attendee* MatchTable::FindSeat(int slot) { return slot >= 0 && slot < std::ssize(seats_) ? &seats_[slot] : nullptr; }

void MatchTable::Send(const Attendee& to, std::string_view command, Lines lines) {
  if (to.IsReachable()) host_.Send(to.Id(), RJMMessage::Create(command, lines));
}

// Sends at once to a client at the table and queues for one still setting up. Clients on other
// screens get nothing, not even later.
void MatchTable::Tell(Attendee& to, std::string_view command, Lines lines) {
  if (to.Shows(Screen::Table)) Send(to, command, lines);
  if (to.Shows(Screen::SettingUp)) to.backlog.push_back(RJMMessage::Create(command, lines));
}

void MatchTable::TellTable(std::string_view command, Lines lines) {
  for (Attendee* attendee : Everybody()) Tell(*attendee, command, lines);
}

void MatchTable::TellTableAndResults(std::string_view command, Lines lines) {
  TellTable(command, lines);
  SendToAllOn(Screen::Results, command, lines);
}

void MatchTable::SendToAllOn(Screen screen, std::string_view command, Lines lines) {
  for (const Attendee* attendee : Everybody()) {
    if (attendee->Shows(screen)) Send(*attendee, command, lines);
  }
}

void MatchTable::Record(const Attendee& who, Deed deed) {
  if (!who.session.IsBot) host_.Record(who.Id(), deed);
}

int MatchTable::OpenTurnsFor(const Attendee& viewer) const {
  if (!HasTable()) return 0;
  // A watcher has no slot and passes none, so the game can tell the two kinds of viewer apart.
  return game_->OpenTurnsFor(viewer.isWatcher ? std::nullopt : std::optional(viewer.session.Slot));
}

// Works on copies, so the connection flags and hands written here never reach `seats_`. The hands
// come from the game; without a table they are empty.
std::string MatchTable::SeatList(int uncoveredRounds) const {
  std::vector<PlayerSession> sessions;
  for (const Attendee& seat : seats_) {
    PlayerSession& session = sessions.emplace_back(seat.session);
    session.Disconnected = seat.gone || !seat.connected;
    session.UncoveredRounds = uncoveredRounds;
    session.Cards.clear();
    if (!HasTable()) continue;
    for (const Card& card : game_->Hand(session.Slot)) session.Cards.push_back(std::make_shared<Card>(card));
  }
  return SerializeSeatList(sessions);
}

// Needs a game, so call it only after a deal. The bot's turn number is kept here rather than in
// the game, and is added to a copy.
std::string MatchTable::TurnText() const {
  QXTurnProgress turn = game_->Turn();
  turn.ActualBotTurnID = botTurn_;
  return turn.Serialize();
}

}  // namespace kib::standin
