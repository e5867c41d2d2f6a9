#pragma once

#include <map>
#include <string>

#include "tests/harness/harness.hpp"

namespace kib {

/// Plays Ann's part at a hosted table by pressing cards and buttons. It listens to the connection that exists when
/// it is made.
class TablePlayer : public Tracked {
 public:
  explicit TablePlayer(Harness& game);

  /// Takes a seat, waits for the deal and plays until the host ends the round. `beforeMove` is called at the start
  /// of each of her turns.
  void PlayRound(FunctionRef<void()> beforeMove = [] {});
  /// Plays for about that long. True when the round is over.
  bool PlayFor(int seconds, FunctionRef<void()> beforeMove = [] {});
  /// How many messages with this command have come.
  int Heard(const std::string& command) const;

 private:
  int RoundsEnded() const { return Heard("RoundEnd") + Heard("TournamentGameFinished"); }
  int TurnsBegun() const { return Heard("FirstTurn") + Heard("NextTurn"); }
  bool CanAct() const;
  void TakeSeat();
  /// False when the table asks nothing of her.
  bool AnswerRequest();
  void StealTurn();
  void TakeTurn();
  void Call();
  void Lay(const std::string& uid);

  Harness& game_;
  std::map<std::string, int> heard_;
  bool fastPicking_ = false;
};

}  // namespace kib
