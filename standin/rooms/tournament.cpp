/*
 * Runs a knockout among a lobby's players, from gathering and betting through the stages to the
 * payout. Advance is the clock: it checks the current phase and moves on through Enter, which
 * restarts the time. Each stage is a list of groups; StartGroup opens a table for a group, the
 * closing table calls Decide, and FinishStage seats the winners in the next stage or ends the
 * tournament. Groups point into entrants_ and open tables point back to their group, so neither
 * may move while the tournament lives.
 */
#include "standin/rooms/tournament.hpp"

#include <algorithm>

#include "standin/accounts/progress.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr double kBettingSeconds = 10;
constexpr double kSecondsBetweenStages = 3;
/// These two wait on clients, so the speed does not shorten them.
constexpr double kLongestWaitForBracket = 30;
constexpr double kLongestAbsence = 120;
constexpr int kBetStep = 5;
constexpr int kMostBotBetSteps = 3;

void GetTournamentSerializedData(Request& request) {
  if (Tournament* tournament = request.player.tournament) tournament->SendState(request.player);
}

void TournamentPlaceBet(Request& request) {
  if (Tournament* tournament = request.player.tournament) tournament->PlaceBet(request.player, request.Int());
}

void TournamentAbandon(Request& request) {
  // Also takes the player out of a table in progress, which Withdraw alone would not do.
  if (request.player.tournament) request.world.rooms.LeaveEverything(request.player);
}

constexpr Command kCommands[] = {
    {"GetTournamentSerializedData", GetTournamentSerializedData},
    {"TournamentPlaceBet", TournamentPlaceBet},
    {"TournamentAbandon", TournamentAbandon},
};

}  // namespace

Commands TournamentCommands() { return kCommands; }

Tournament::Tournament(World& world, std::string uid, PropertyMap rules, std::vector<Player*> players)
    : world_(world), uid_(std::move(uid)), rules_(std::move(rules)) {
  // Each group sends a single entrant on, whatever the lobby's team rule was.
  rules_.Set("TeamPlay", "0");
  // FillStage seats in list order, so the shuffle is what draws the pairings.
  world.random.Shuffle(players);
  for (Player* player : players) {
    entrants_.push_back({player});
    if (!player->IsBot()) player->tournament = this;
  }
  // An even number makes pairs, an odd one a single table for all. Thus 8 players give 4, 2 and 1
  // groups, while 6 give 3 pairs and then one table of 3. At least two players are needed, or
  // there is no stage to fill.
  for (int left = std::ssize(players); left > 1; left = std::ssize(stages_.back())) {
    stages_.push_back(left % 2 == 0 ? Stage(left / 2, {.places = 2}) : Stage(1, {.places = left}));
  }

  std::vector<Entrant*> everyone;
  // Addresses are taken only now that entrants_ is complete, so no later addition can move an
  // entrant.
  for (Entrant& entrant : entrants_) everyone.push_back(&entrant);
  FillStage(everyone);
  Broadcast(Message("TournamentStarted", uid_, HierarchyText()));
}

Tournament::Entrant& Tournament::EntrantOf(const Player& player) {
  // For a player who is not an entrant the index equals the size, and at() throws.
  return entrants_.at(std::ranges::find(entrants_, &player, &Entrant::player) - entrants_.begin());
}

void Tournament::Broadcast(const RJMMessage& message) const {
  for (const Entrant& entrant : entrants_) {
    if (!entrant.withdrawn) entrant.player->Send(message);
  }
}

void Tournament::PlaceBet(const Player& player, int coins) {
  // Someone with 30 coins who bets 50 is held to 30, and a negative bet becomes 0. No coins move
  // until CloseBetting, so a new bet simply replaces the last.
  if (phase_ == Phase::Betting) EntrantOf(player).bet = std::max(0, std::min(coins, player.Coins()));
}

void Tournament::Withdraw(Player& player) {
  Entrant& entrant = EntrantOf(player);
  entrant.withdrawn = true;
  // Once betting has closed the stake is paid, so it stays in the pot.
  if (phase_ == Phase::Betting) entrant.bet = 0;
  player.tournament = nullptr;
}

bool Tournament::IsDeserted() const {
  // Bots never point here, so they do not keep a tournament alive. An open table does, because its
  // callback still refers to this object and its group.
  return std::ranges::none_of(entrants_, [&](const Entrant& entrant) { return entrant.player->tournament == this; }) &&
         std::ranges::none_of(stages_[stage_], [](const Group& group) { return group.table != nullptr; });
}

void Tournament::Advance(double realSeconds) {
  for (const Entrant& entrant : entrants_) {
    Player& player = *entrant.player;
    const bool longGone = !player.visit && world_.uptime > player.lastVisitEnded + kLongestAbsence;
    if (player.tournament == this && longGone) world_.rooms.LeaveEverything(player);
  }

  realSecondsInPhase_ += realSeconds;
  // Time is stored unscaled and multiplied on use: at speed 4 the betting closes after 2.5 real
  // seconds, while EveryoneIsReady keeps to real time.
  const double seconds = realSecondsInPhase_ * world_.settings.speed;
  switch (phase_) {
    case Phase::Gathering:
      if (!EveryoneIsReady()) return;
      Broadcast(Message("TournamentBettingStart"));
      return Enter(Phase::Betting);
    case Phase::Betting:
      if (seconds >= kBettingSeconds) CloseBetting();
      return;
    case Phase::BetweenStages:
      if (seconds < kSecondsBetweenStages || !EveryoneIsReady()) return;
      for (Group& group : stages_[stage_]) StartGroup(group);
      return Enter(Phase::Playing);
    case Phase::Playing:
      // A group may already be decided when its stage starts; the next call then finds its winner
      // here.
      if (std::ranges::all_of(stages_[stage_], [](const Group& group) { return group.winner != nullptr; }))
        FinishStage();
      return;
    case Phase::Finished:
      return;
  }
}

void Tournament::Enter(Phase phase) {
  phase_ = phase;
  realSecondsInPhase_ = 0;
  // Each wait needs a new sign of presence, so one from an earlier phase does not count.
  for (Entrant& entrant : entrants_) entrant.present = false;
}

void Tournament::FillStage(const std::vector<Entrant*>& entrants) {
  Stage& stage = stages_[stage_];
  // With 2 places per group, entrants 0 and 1 go to group 0, and 2 and 3 to group 1.
  for (int place = 0; Entrant * entrant : entrants) stage.at(place++ / stage[0].places).entrants.push_back(entrant);
}

bool Tournament::EveryoneIsReady() const {
  const auto isReady = [](const Entrant* entrant) {
    return entrant->player->IsBot() || entrant->withdrawn || entrant->present;
  };
  // Only entrants of the current stage are waited for, and after 30 real seconds nobody is.
  return realSecondsInPhase_ >= kLongestWaitForBracket || std::ranges::all_of(stages_[stage_], [&](const Group& group) {
           return std::ranges::all_of(group.entrants, isReady);
         });
}

void Tournament::CloseBetting() {
  Broadcast(Message("TournamentBettingStop"));
  for (Entrant& entrant : entrants_) {
    Player& player = *entrant.player;
    if (player.IsBot()) {
      // A bot's stake is a multiple of 5 that is not taken from its coins, though it counts
      // towards the pot.
      entrant.bet = kBetStep * world_.random.Int(0, kMostBotBetSteps + 1);
    } else if (!entrant.withdrawn) {
      // Checked again because the player may have spent coins since placing the bet.
      entrant.bet = std::max(0, std::min(entrant.bet, player.Coins()));
      player.AddCoins(-entrant.bet);
      player.Send(Message("TournamentBetAccepted", entrant.bet));
    }
  }
  Enter(Phase::BetweenStages);
}

void Tournament::StartGroup(Group& group) {
  std::vector<Player*> players;
  for (const Entrant* entrant : group.entrants) {
    if (!entrant->withdrawn) players.push_back(entrant->player);
  }
  group.startTicks = Moment::Now().Ticks();
  // Without two players, or with bots alone, no table is opened and the lot decides at once.
  if (players.size() < 2 || std::ranges::all_of(players, &Player::IsBot)) return Decide(group, {});

  Room& table = world_.rooms.Open(MatchKind::Tournament);
  table.rules = rules_;
  // Runs when Tidy closes the table, by which time Advance has returned.
  table.onClosed = [this, &group](const std::vector<std::string>& winnerIds) { Decide(group, winnerIds); };
  group.table = &table;
  for (Player* player : players) {
    // Frees the player from any other room before the seat is taken; the tournament itself is kept
    // because it is not finished.
    world_.rooms.Leave(*player);
    table.Add(*player);
  }
  table.StartMatch(Message("TournamentGameStarted", stage_));
}

/// The best who still takes part goes on; where the game names nobody, the lot decides.
void Tournament::Decide(Group& group, const std::vector<std::string>& winnerIds) {
  std::vector<Entrant*> candidates = group.entrants;
  // The minimum below takes the first of equals, so the shuffled order settles ties by chance.
  world_.random.Shuffle(candidates);
  group.table = nullptr;
  // Those still taking part sort before the withdrawn, then by place in winnerIds; an unnamed
  // player ranks last. If the list is B, A and B has withdrawn, A goes on.
  group.winner = std::ranges::min(candidates, {}, [&](const Entrant* entrant) {
    return std::pair(entrant->withdrawn, std::ranges::find(winnerIds, entrant->player->Id()));
  });
}

void Tournament::FinishStage() {
  std::vector<Entrant*> winners;
  for (const Group& group : stages_[stage_]) winners.push_back(group.winner);
  if (winners.size() == 1) {
    Enter(Phase::Finished);
    return PayOut(*winners[0]);
  }
  // Must come before FillStage, which fills the stage that stage_ points to.
  ++stage_;
  FillStage(winners);
  Enter(Phase::BetweenStages);
}

void Tournament::PayOut(const Entrant& champion) {
  Player& player = *champion.player;
  // A bot or a withdrawn champion ends the tournament without a payout or an announcement.
  if (player.IsBot() || champion.withdrawn) return;
  int pot = 0;
  // The champion's own stake is included: bets of 10, 5, 0 and 15 pay 30, a gain of 20 for the one
  // who staked 10.
  for (const Entrant& entrant : entrants_) pot += entrant.bet;
  player.AddCoins(pot);
  CountTowards(player, AchievementGoal::TournamentWon);
  if (champion.bet > 0) CountTowards(player, AchievementGoal::BetWon);
  world_.chat.AnnounceWin(fmt::format("{} won a tournament!", player.Name()));
}

}  // namespace kib::standin
