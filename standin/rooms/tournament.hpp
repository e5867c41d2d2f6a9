#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.hpp"

namespace kib {
class RJMMessage;
class TournamentPlayerBarRecord;
}  // namespace kib

namespace kib::standin {

class Player;
class Room;
struct World;

/// A knock-out of pairs, with a final of three when six take part. The winner takes every bet.
class Tournament {
 public:
  Tournament(World& world, std::string uid, PropertyMap rules, std::vector<Player*> players);
  Tournament(const Tournament&) = delete;
  Tournament& operator=(const Tournament&) = delete;

  /// Brings up the bracket on the player's client.
  void Open(const Player& player) const;
  /// Answers the bracket's poll, which also shows that the player is there to see what comes next.
  void SendState(const Player& player);
  void PlaceBet(const Player& player, int coins);
  /// The player loses every game still to come, and the bet.
  void Withdraw(Player& player);
  void Advance(double realSeconds);

  bool IsFinished() const { return phase_ == Phase::Finished; }
  /// No person takes part any more and no table is left.
  bool IsDeserted() const;

 private:
  enum class Phase { Gathering, Betting, BetweenStages, Playing, Finished };

  struct Entrant {
    Player* player = nullptr;
    int bet = 0;
    bool withdrawn = false;
    /// Has polled the bracket in this phase.
    bool present = false;
  };

  struct Group {
    int places = 0;
    std::vector<Entrant*> entrants;
    Entrant* winner = nullptr;
    Room* table = nullptr;
    std::int64_t startTicks = 0;
  };

  using Stage = std::vector<Group>;

  Entrant& EntrantOf(const Player& player);
  void Broadcast(const RJMMessage& message) const;
  std::string HierarchyText() const;
  TournamentPlayerBarRecord Bar(int stage, const Group& group, int place) const;

  void Enter(Phase phase);
  void FillStage(const std::vector<Entrant*>& entrants);
  bool EveryoneIsReady() const;
  void CloseBetting();
  void StartGroup(Group& group);
  void Decide(Group& group, const std::vector<std::string>& winnerIds);
  void FinishStage();
  void PayOut(const Entrant& champion);

  World& world_;
  const std::string uid_;
  PropertyMap rules_;
  /// Neither list changes its length after the constructor, since groups and tables point into them.
  std::vector<Entrant> entrants_;
  std::vector<Stage> stages_;
  int stage_ = 0;
  Phase phase_ = Phase::Gathering;
  double realSecondsInPhase_ = 0;
};

}  // namespace kib::standin
