#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/player_session.hpp"
#include "standin/match/match_host.hpp"

namespace kib::standin {

class Game;
class MatchTable;

enum class MatchKind {
  /// Seats are chosen first; rounds run to the winning score; ends with "BackToLobby".
  Lobby,
  /// Costs a ticket; ends with "BackToLobbyMM".
  Quick,
  /// One round with one winner; ends with "TournamentGameFinished".
  Tournament,
};

struct MatchSetup {
  MatchKind kind = MatchKind::Lobby;
  /// One to eight. The lobby fills in who they are (ids, name, looks, record, team, bot flags); the match fills in
  /// slot, points and cards.
  std::vector<PlayerSession> seats;
  RuleProperties rules;
  std::uint64_t seed = 0;
};

struct Watcher {
  std::string playerId;
  std::string nickname;
  int avatar = 0;
};

/// One match, from the moment its people have been sent "GameStarted" (or "TournamentGameStarted") until they are
/// sent on from the last results. It lives on their commands and on elapsed time alone.
class Match {
 public:
  Match(MatchHost& host, MatchSetup setup);
  ~Match();

  /// Takes every message of a seated person or a watcher, wherever its cursor stands. False when the command is
  /// not the match's own; also for "ScreenChanged", which it reads but the lobby needs too. "LeaveGame",
  /// "LeaveGameWatch" and "JoinQueue" are the lobby's. It answers "RestoreGameConnection" and "Kick" itself.
  bool Handle(const std::string& playerId, const RJMMessage& message);
  void Advance(double seconds);

  /// For good: a seated person, a watcher or someone in the queue. The lobby sends "LeaveRequest".
  void Leave(const std::string& playerId);
  /// The seat is kept for a while. A watcher is dropped.
  void ConnectionLost(const std::string& playerId);
  /// The person has logged in again, perhaps without leaving the table or the results.
  void ConnectionRestored(const std::string& playerId);
  /// Call it when "WatchRequest" is granted; the watcher's client then asks for "RestoreGameConnection".
  void AddWatcher(Watcher watcher);
  /// Queues a person, a watcher perhaps, for a seat in the next round. False when all eight are spoken for.
  bool AddLateJoiner(PlayerSession seat);
  /// Tells the table; `MatchHost::MasterID` already names the new master.
  void MasterChanged(const std::string& playerId, const std::string& nickname);

  /// The lobby's state: "ReserveSlots", "Playing" or "Ended" (the results).
  std::string_view State() const;
  /// A round is on the table, so that a watcher would have something to see.
  bool CanBeWatched() const;
  bool IsOver() const;
  bool HasSeat(const std::string& playerId) const;

  /// The hand of a seated person or bot; empty before the first deal.
  std::vector<QXDoubleSidedData> Hand(const std::string& playerId) const;
  /// The face on top of the table, with its chosen colour. Throws before the first deal.
  QXCardData TopCard() const;
  /// The round in play or last played; null before the first deal.
  const Game* Round() const;

 private:
  std::unique_ptr<MatchTable> table_;
};

}  // namespace kib::standin
