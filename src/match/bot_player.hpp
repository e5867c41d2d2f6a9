#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.hpp"
#include "model/player_session.hpp"

namespace kib {

class GameScene;

/// Plays one turn for a bot's seat: a plain bot at once, a realistic one with pauses and a wandering hand.
/// It lives in the routine of that turn, so stopping the routine ends it.
class BotPlayer {
 public:
  BotPlayer(GameScene& scene, SeatPtr seat) : scene_(scene), seat_(std::move(seat)) {}
  BotPlayer(const BotPlayer&) = delete;
  BotPlayer& operator=(const BotPlayer&) = delete;
  ~BotPlayer() { seat_->InsideBotTurn = false; }

  Routine TakeTurn();

 private:
  enum class Pause { Opening, Color, Switch, Call, Placement };

  Routine Rest(Pause pause) const;
  void ChooseColor() const;
  Routine Play();
  Routine Call() const;
  Routine PointAt(std::string uid) const;
  Routine Place(std::string uid, bool isFirst);
  /// Adds the server's number for this turn.
  void Send(std::string_view command, std::vector<std::string> arguments = {}) const;

  GameScene& scene_;
  SeatPtr seat_;
};

}  // namespace kib
