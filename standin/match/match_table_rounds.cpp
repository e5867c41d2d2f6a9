/*
 * Takes a match table through one round's start: loading, an optional choice of seats, dealing,
 * then play. ProceedWhenReady moves the table on as soon as nobody still needs waiting for.
 * DealRound puts the seats in their final order, applies the rule changes gathered by
 * OnUpdateRules and builds a fresh game_. BeginPlay starts that game and the clocks. The steps
 * share phase_, timer_ and seats_, and game_ must exist before anything about cards or turns is
 * sent.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "model/lobby_rules.hpp"
#include "model/value_packs.hpp"
#include "standin/match/card_lists.hpp"
#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

constexpr double kLoadingSeconds = 10;
constexpr double kSeatChoiceSeconds = 20;
constexpr double kLookAtSeatsSeconds = 1;
constexpr double kDealingSeconds = 15;
constexpr int kFewestSeatsToChooseFrom = 3;
constexpr int kTeamCount = 4;

// Somebody who has left no longer counts, so ProceedWhenReady does not wait for them.
bool IsPerson(const Attendee& seat) { return !seat.session.IsBot && !seat.gone; }

// These two rules go straight into rules_; the others wait in changedRules_ for the next
// DealRound.
bool HoldsAtOnce(std::string_view rule) { return rule == "CanWatch" || rule == "AnyTime"; }

}  // namespace

void MatchTable::BeginLoading() { Enter(Phase::Loading, kLoadingSeconds); }

void MatchTable::ReportLoading() {
  // Both numbers leave out those who are gone, so the count of ready seats can reach the total.
  // Bots count as ready at once.
  const auto ready = std::ranges::count_if(
      seats_, [&](const Attendee& seat) { return !seat.gone && (seat.session.IsBot || IsPresent(seat)); });
  SendToAllOn(Screen::Waiting, "PlayersOnSceneState", {ready, std::ranges::count(seats_, false, &Attendee::gone)});
}

void MatchTable::ProceedWhenReady() {
  // Bots and departed players pass without a look at isReady, so a table without people passes as
  // well.
  const auto allPeople = [&](const auto& isReady) {
    return std::ranges::all_of(seats_, [&](const Attendee& seat) { return !IsPerson(seat) || isReady(seat); });
  };
  if (phase_ == Phase::Loading && allPeople([&](const Attendee& seat) { return IsPresent(seat); })) {
    EndLoading();
  } else if (phase_ == Phase::ChoosingSeats && allPeople([](const Attendee& seat) { return seat.spot.has_value(); })) {
    for (Attendee& seat : seats_) AssignFreeSpot(seat);
    // By now the bots and late seats hold spots too, so the last picture sent shows the full
    // arrangement.
    ShowSeatChoiceToAll();
    // The minimum shortens the wait but does not extend it: 12 seconds left become 1, while 0.4
    // stays 0.4.
    timer_ = std::min(timer_, kLookAtSeatsSeconds);
  } else if (phase_ == Phase::Dealing &&
             allPeople([](const Attendee& seat) { return !seat.Shows(Screen::SettingUp); }) &&
             std::ranges::any_of(seats_, [](const Attendee& seat) { return seat.Shows(Screen::Table); })) {
    // At least one attendee must show the table. Without that condition, a round in which everyone
    // is still on another screen would pass the check above and begin unseen.
    BeginPlay();
  }
}

void MatchTable::EndLoading() {
  // Spots are chosen once, before the first round of a lobby match with three or more seats;
  // otherwise dealing follows directly.
  const bool choosesSeats =
      kind_ == MatchKind::Lobby && roundNumber_ == 0 && std::ssize(seats_) >= kFewestSeatsToChooseFrom;
  if (!choosesSeats) return DealRound();
  Enter(Phase::ChoosingSeats, kSeatChoiceSeconds);
  ShowSeatChoiceToAll();
}

void MatchTable::ShowSeatChoice(Attendee& who) {
  // The exchange opens the chooser once per attendee, while later calls send just the updated
  // list.
  if (!std::exchange(who.hasChooser, true)) Send(who, "ChooseSpotStart", {seats_.size()});
  std::vector<PlayerSession> seated;
  for (const Attendee& seat : seats_) {
    // The spot is written into a copy. The real session gets its Slot in ArrangeSeats, once the
    // order is final.
    if (seat.spot) seated.emplace_back(seat.session).Slot = *seat.spot;
  }
  Send(who, "PlayerSessions", {1, SerializeSeatList(seated)});
}

void MatchTable::ShowSeatChoiceToAll() {
  for (Attendee* who : Everybody()) {
    if (who->Shows(Screen::Waiting)) ShowSeatChoice(*who);
  }
}

void MatchTable::AssignFreeSpot(Attendee& seat) {
  if (seat.spot || seat.gone) return;
  std::vector<int> free;
  for (int spot = 0; spot < std::ssize(seats_); ++spot) {
    // A spot is free when no seat holds it. With four seats and spots 0 and 2 taken, the pick is
    // between 1 and 3.
    if (std::ranges::count(seats_, std::optional(spot), &Attendee::spot) == 0) free.push_back(spot);
  }
  seat.spot = random_.Pick(free);
}

void MatchTable::OnReserveSpot(Attendee& who, RJMMessage& message) {
  const int spot = message.GetAnotherInt();
  if (phase_ != Phase::ChoosingSeats) return;
  // A taken spot is ignored, the player's own included. Choosing another one overwrites the former
  // spot and thereby frees it.
  if (FindSeat(spot) && std::ranges::count(seats_, std::optional(spot), &Attendee::spot) == 0) who.spot = spot;
  ShowSeatChoiceToAll();
  ProceedWhenReady();
}

void MatchTable::OnBotAssignSpot(Attendee&, RJMMessage&) {
  if (phase_ != Phase::ChoosingSeats) return;
  const auto bot =
      std::ranges::find_if(seats_, [](const Attendee& seat) { return seat.session.IsBot && !seat.spot && !seat.gone; });
  if (bot != seats_.end()) AssignFreeSpot(*bot);
  ShowSeatChoiceToAll();
}

bool MatchTable::LacksOpponents() const {
  // A match that began without opponents cannot lack them, so it is not cut short for having a
  // single player.
  return beganWithOpponents_ && std::ranges::count(seats_, false, &Attendee::gone) < 2;
}

void MatchTable::ArrangeSeats() {
  if (phase_ == Phase::ChoosingSeats) {
    // This covers a choice that ended by time: seats without a spot get one before the sort, which
    // would otherwise put them first.
    for (Attendee& seat : seats_) AssignFreeSpot(seat);
    std::ranges::stable_sort(seats_, {}, &Attendee::spot);
  }
  // The last one left wins a round against an empty seat, since only the results lead back to the lobby.
  for (auto seat = seats_.begin(); seat != seats_.end() && seats_.size() > 2;) {
    // Erasing stops at two seats. With three seats of which two are gone, the first gone one is
    // erased and the second stays as the empty opponent. Erasing also moves the elements of
    // seats_, so pointers to attendees must not be kept across this call.
    seat = seat->gone ? seats_.erase(seat) : seat + 1;
  }

  for (int slot = 0; Attendee & seat : seats_) {
    PlayerSession& session = seat.session;
    session.Slot = slot++;
    // A team outside 0 to 3 is replaced by alternating ones: slots 0, 1, 2, 3 get teams 0, 1, 0,
    // 1.
    if (session.Team < 0 || session.Team >= kTeamCount) session.Team = session.Slot % 2;
    session.LastRoundPoints.clear();
    session.LastRoundPointsInTotal = 0;
    seat.tomatoes = 0;
  }
}

void MatchTable::DealRound() {
  ArrangeSeats();
  // The exchange empties the pending changes while applying them, so RulesChanging can go back to
  // 0 below.
  for (const auto& [key, value] : std::exchange(changedRules_, {})) rules_.Set(key, value);
  rules_.Set("RulesChanging", "0");
  rules_.Set("RoundTicks", std::to_string(host_.UtcTicks()));
  host_.RulesChanged(rules_);

  // The tournament settings go into this copy, after the host was told, so rules_ keeps the
  // lobby's own values.
  PropertyMap properties = rules_;
  if (kind_ == MatchKind::Tournament) {
    properties.Set("OneWinner", "1");
    properties.Set("TeamPlay", "0");
  }
  const RuleSet rules(std::move(properties));
  std::vector<Game::Player> players;
  // ArrangeSeats has numbered the slots in this order, so a player's index in the game equals
  // their slot.
  for (const Attendee& seat : seats_) players.push_back({seat.Id(), seat.session.Team, seat.session.IsBot});
  const int seatCount = static_cast<int>(seats_.size());
  Deal deal = DealCards(rules, seatCount, random_);
  GameListener& listener = *this;
  game_ = std::make_unique<Game>(rules, players, std::move(deal), random_.Int(0, seatCount), random_, listener);
  ++roundNumber_;
  result_ = {};
  effectSeconds_ = 0;
  botPickTimer_.reset();
  Enter(Phase::Dealing, kDealingSeconds);

  for (Attendee* who : Everybody()) {
    who->gaveLike = false;
    if (!who->Shows(Screen::Waiting)) continue;
    who->screen = Screen::SettingUp;
    if (std::exchange(who->awaitsRestore, false)) {
      SendRestore(*who);
    } else {
      Send(*who, "PreparedAndStarted",
           {SeatListFor(*who), game_->Laid().back().Serialize(), TurnText(), host_.LobbyText(who->Id()),
            WatcherCount()});
    }
  }
  for (const Attendee& seat : seats_) {
    // ArrangeSeats can keep one departed seat at a table for two. It is dealt in like the others
    // and then leaves the game.
    if (seat.gone) game_->Leave(seat.session.Slot);
  }
}

void MatchTable::BeginPlay() {
  phase_ = Phase::Playing;
  game_->Start();
  roundTimer_ = game_->Rules().RoundSeconds();

  const int first = game_->Current();
  for (Attendee* who : Everybody()) {
    if (!who->Shows(Screen::Table)) continue;
    Send(*who, "FirstTurn", {0, first, who == &SeatOnTurn() && game_->CanTryLuck(first)});
    // Tomatoes are still zero here, so SendRoundState skips them and GiveTomato below announces
    // the first one.
    SendRoundState(*who);
  }
  for (Attendee& seat : seats_) {
    GiveTomato(seat);
    // The flag is set before the host is asked, so a person is charged at most once per match,
    // however many rounds follow.
    const bool owesTicket = kind_ == MatchKind::Quick && IsPerson(seat) && !std::exchange(seat.hasPaid, true);
    if (owesTicket && host_.TakeTicket(seat.Id())) Tell(seat, "PaidForGame");
  }
  StartTurnClock();
}

void MatchTable::SendRoundState(Attendee& who) {
  Send(who, "BroadcastProgressProperties",
       {Extensions::ToBase64(PropertyMap{{"Round", std::to_string(roundNumber_)}})});
  // Part of a second counts as a whole one: 119.2 seconds left are sent as 120.
  if (roundTimer_) Send(who, "StartTicking", {static_cast<int>(std::ceil(*roundTimer_))});
  if (who.tomatoes > 0) Send(who, "TomatoGiven", {who.tomatoes});
  if (const Cards ticking = game_->TickingCards(); !ticking.empty()) Send(who, "BombStartTicking", {UidList(ticking)});
}

void MatchTable::OnUpdateRules(Attendee& who, RJMMessage& message) {
  if (kind_ != MatchKind::Lobby || who.Id() != host_.MasterID()) return;
  // With exceptions turned off, malformed text gives a discarded value, which fails the is_object
  // test.
  const auto edited = nlohmann::json::parse(message.GetAnotherString(), nullptr, false);
  if (!edited.is_object()) return;

  // Each edit replaces the pending set. A rule set back to its current value is skipped below and
  // so drops out of the pending changes.
  changedRules_.Clear();
  for (const LobbyRule& rule : LobbyRules::All()) {
    const auto entry = edited.find(rule.Key);
    if (entry == edited.end() || !entry->is_string() || rule.Kind == RuleKind::Status || rule.Key == "Tournament") {
      continue;
    }
    const auto value = entry->get<std::string>();
    if (!rule.Accepts(value) || value == rules_.GetOr(rule.Key)) continue;
    (HoldsAtOnce(rule.Key) ? rules_ : changedRules_).Set(rule.Key, value);
  }
  rules_.Set("RulesChanging", changedRules_.empty() ? "0" : "1");
  host_.RulesChanged(rules_);

  if (!changedRules_.empty()) TellTable("RulesChanging");
  for (Attendee* attendee : Everybody()) {
    if (attendee->IsReachable()) Tell(*attendee, "JoinRoom", {"1", "", host_.LobbyText(attendee->Id())});
  }
}

}  // namespace kib::standin
