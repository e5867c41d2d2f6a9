/*
 * Takes a match from the first winner of a round to the next round or the end. Points are added as
 * players win, and the end of the round settles who has won the match. `ShowResults` then pays the
 * rewards and opens the results, and after the countdown `LeaveResults` either loads another round
 * with the queued players or finishes. A tournament game ends right after the rewards. The later
 * steps rely on `matchWinners_` and `result_`, which `OnRoundOver` sets.
 */
#include <algorithm>

#include "model/value_packs.hpp"
#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

constexpr double kClosingSeconds = 4;
/// The results scene reports no screen, so it is given time to open.
constexpr double kResultsOpeningSeconds = 2;
constexpr double kShortCountdown = 7;
constexpr double kLongCountdown = 15;

constexpr int kRoundExperience = 20;
constexpr int kMostPointExperience = 200;
constexpr int kMatchExperience = 100;
constexpr int kMatchCoins = 2;
constexpr int kLeastHatchPoints = 10;
constexpr int kMostHatchPoints = 50;
constexpr int kWinnersHatchPoints = 50;
// Stands where the points would be while a player is done but the team is not.
constexpr int kWaitingForTeam = -1;

}  // namespace

void MatchTable::OnWaitingForTeam(int slot) {
  TellTable("PlayerWon", {slot, kWaitingForTeam, seats_[slot].session.Points});
  Tell(seats_[slot], "MyWinResults", {kWaitingForTeam, 0, 0});
}

void MatchTable::OnWon(int slot, int points, int firstBonus) {
  PlayerSession& session = seats_[slot].session;
  session.LastRoundPoints = {points, firstBonus};
  session.LastRoundPointsInTotal = points + firstBonus;
  // The total changes before the message that reports it. With 100 points so far, 30 points and a
  // bonus of 10 are sent as 40 and 140.
  session.Points += session.LastRoundPointsInTotal;
  TellTable("PlayerWon", {slot, session.LastRoundPointsInTotal, session.Points});
  Tell(seats_[slot], "MyWinResults", {points, 0, firstBonus});
  // The round lists a winner before it reports him, so a size of one means the first.
  if (game_->Winners().size() == 1) TellTable("ProgressPropertyChanged", {"FirstWinner", std::to_string(slot)});
}

void MatchTable::OnRoundOver() {
  Enter(Phase::Closing, kClosingSeconds);
  // Comes after the points of the round have been added, and before `WonMatch`, which reads the
  // result.
  matchWinners_ = MatchWinners();
  result_.WinnersOfRound = game_->Winners();
  result_.Finished = !matchWinners_.empty();
  for (Attendee& seat : seats_) {
    if (!WonMatch(seat)) continue;
    // The last entry is the bonus for the first winner. The list can be empty, since a match can
    // be won without winning a round.
    const std::vector<int>& gains = seat.session.LastRoundPoints;
    Tell(seat, "MyWinResults", {0, kMatchCoins, gains.empty() ? 0 : gains.back()});
  }
}

std::vector<std::string> MatchTable::MatchWinners() {
  std::vector<const PlayerSession*> ranking;
  for (const Attendee& seat : seats_) {
    if (!seat.gone) ranking.push_back(&seat.session);
  }
  // The lot decides between equals, which matters when a tournament game ends without a winner.
  random_.Shuffle(ranking);
  // Being stable, the sort keeps the shuffled order among equal points.
  std::ranges::stable_sort(ranking, std::greater(), &PlayerSession::Points);

  // Here exactly one player wins, whatever the score. Otherwise everybody who has reached the win
  // score does: at 500, scores of 520, 500 and 480 give two winners, and if nobody has reached it
  // the match goes on.
  if (kind_ == MatchKind::Tournament || (LacksOpponents() && queue_.empty())) return {ranking.at(0)->PlayerID};
  std::vector<std::string> winners;
  for (const PlayerSession* session : ranking) {
    if (session->Points >= game_->Rules().Value("WinScore")) winners.push_back(session->PlayerID);
  }
  return winners;
}

bool MatchTable::WonMatch(const Attendee& seat) const { return std::ranges::count(matchWinners_, seat.Id()) > 0; }

// Experience for points is capped: a match winner with 250 points in the round gets 20 + 200 + 100
// = 320. Bots change only in their session; nothing is credited or recorded for them.
void MatchTable::Reward(Attendee& seat) {
  PlayerSession& session = seat.session;
  const bool won = WonMatch(seat);
  const Earnings earnings{
      .experience = kRoundExperience + std::min(session.LastRoundPointsInTotal, kMostPointExperience) +
                    (won ? kMatchExperience : 0),
      .coins = won ? kMatchCoins : 0,
      .wins = won ? 1 : 0,
      .losses = result_.Finished && !won ? 1 : 0,
  };
  session.XP += earnings.experience;
  session.Wins += earnings.wins;
  session.Losses += earnings.losses;
  if (session.IsBot) return;
  host_.Credit(seat.Id(), earnings);
  if (result_.Finished) RecordMatch(seat);
}

void MatchTable::RecordMatch(const Attendee& seat) {
  const bool won = WonMatch(seat);
  const std::pair<Deed, bool> deeds[] = {
      {Deed::PlayedMatch, true},
      {won ? Deed::WonMatch : Deed::LostMatch, true},
      {Deed::WonQuickMatch, won && kind_ == MatchKind::Quick},
      {Deed::WonTeamMatch, won && game_->Rules().IsOn("TeamPlay")},
      {Deed::WonFlipMatch, won && game_->Rules().IsOn("Flip")},
      {Deed::WonMatchOfEight, won && std::ssize(seats_) == kMaxSeats},
  };
  for (const auto& [deed, done] : deeds) {
    if (done) Record(seat, deed);
  }
}

// Hands hatching points to the host, so it must run once per player and round. A roll of 30 and a
// won round give 80. The map stays empty for watchers and for players without a hatching.
PropertyMap MatchTable::SessionStats(const Attendee& seat) {
  if (seat.isWatcher) return {};
  const int luck = random_.Int(kLeastHatchPoints, kMostHatchPoints + 1);
  const int forWin = std::ranges::count(result_.WinnersOfRound, seat.session.Slot) > 0 ? kWinnersHatchPoints : 0;
  const std::optional<Hatching> hatching = host_.Hatch(seat.Id(), luck + forWin);
  if (!hatching) return {};

  anybodyHatches_ = true;
  PropertyMap stats;
  const auto add = [&](std::string_view key, int value) { stats.Set(key, std::to_string(value)); };
  add("HatchingIndex", hatching->index);
  add("HatchScoreBefore", hatching->before);
  add("HatchScoreNow", hatching->now);
  // The key of a bonus is the translation key of its label.
  add("HALL_RANDOMBONUS_COUNTER", luck);
  add("WINNER_OF_ROUND", forWin);
  if (const auto& prize = hatching->prize) {
    add("WonCard", prize->card);
    add("WonBadge", prize->badge);
    add("WonSound", prize->sound);
  }
  return stats;
}

void MatchTable::ShowResults() {
  for (Attendee& seat : seats_) {
    if (!seat.gone) Reward(seat);
  }
  if (kind_ == MatchKind::Tournament) {
    for (const Attendee* who : Everybody()) Send(*who, "TournamentGameFinished");
    return Finish();
  }

  Enter(Phase::Results, kResultsOpeningSeconds);
  // Cleared before the loop, in which `SessionStats` may set it.
  anybodyHatches_ = false;
  for (Attendee* who : Everybody()) {
    // Messages held back for the table are of no use once the results are open.
    who->backlog.clear();
    // Whoever is elsewhere gets the results on arriving.
    if (!who->Shows(Screen::Table) && !who->Shows(Screen::SettingUp)) continue;
    who->screen = Screen::Results;
    Send(*who, "SessionStats", {Extensions::ToBase64(SessionStats(*who))});
    Send(*who, "RoundEnd", {result_.Serialize(), SeatListFor(*who)});
  }
}

void MatchTable::StartCountdown() {
  // A finished match or a hatching gives people more to look at, so they get 15 seconds instead of
  // 7.
  const bool isLong = result_.Finished || anybodyHatches_;
  SendToAllOn(Screen::Results, "StartSoon", {isLong});
  Enter(Phase::Countdown, isLong ? kLongCountdown : kShortCountdown);
}

void MatchTable::LeaveResults() {
  if (result_.Finished) {
    for (const Attendee& watcher : watchers_) Send(watcher, "LeaveRequest");
    for (const Attendee& seat : seats_) {
      if (seat.Shows(Screen::Results)) Send(seat, kind_ == MatchKind::Quick ? "BackToLobbyMM" : "BackToLobby");
    }
    return Finish();
  }

  BeginLoading();
  SendToAllOn(Screen::Results, "BackToGame");
  // The queue is emptied as it is taken over, so nobody is seated twice.
  for (PlayerSession& session : std::exchange(queue_, {})) {
    const Attendee* watcher = Find(session.PlayerID);
    // Kept as a value, because the next line erases the watcher that the pointer leads to. It also
    // spares a watcher who was just called back a second "BackToGame".
    const bool wasCalled = watcher && watcher->Shows(Screen::Results);
    std::erase_if(watchers_, [&](const Attendee& other) { return other.Id() == session.PlayerID; });
    // The next free index: with three seats so far the newcomer gets slot 3.
    session.Slot = static_cast<int>(seats_.size());
    session.Points = 0;
    const Attendee& seat = seats_.emplace_back(Attendee{.session = std::move(session)});
    if (!wasCalled) Send(seat, "BackToGame");
    host_.Seated(seat.Id());
  }
}

void MatchTable::Finish() {
  // Set before the host is told, so a call that comes back from there finds the match over. The
  // list of winners is empty if the match broke off without one.
  phase_ = Phase::Over;
  host_.Ended(matchWinners_);
}

}  // namespace kib::standin
