#pragma once

#include <map>
#include <string>

#include "tests/harness/harness.hpp"

namespace kib {

/// Plays Ann's turns at a hosted table by pressing cards and buttons. It listens to the connection that exists when
/// it is made.
class TablePlayer : public Tracked {
 public:
  explicit TablePlayer(Harness& game);

  /// Waits for the deal and plays until the round is over. `beforeMove` is called at the start of each of her turns.
  void PlayRound(FunctionRef<void()> beforeMove = [] {});
  /// How many messages with this command have come.
  int Heard(const std::string& command) const;

 private:
  bool IsRoundOver() const { return Heard("PlayerWon") + Heard("RoundEnd") > 0; }
  bool IsMyMove() const;
  void AnswerWindows();
  void TakeTurn();

  Harness& game_;
  std::map<std::string, int> heard_;
};

}  // namespace kib
