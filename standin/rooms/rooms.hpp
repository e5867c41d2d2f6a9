#pragma once

#include <list>
#include <string>

#include "standin/rooms/room.hpp"
#include "standin/rooms/tournament.hpp"

namespace kib::standin {

/// Owns the rooms and tournaments. Each stays where it is until `Tidy` finds it finished.
class Rooms {
 public:
  explicit Rooms(World& world) : world_(world) {}

  Room& Open(MatchKind kind);
  /// Moves the lobby's members into a tournament under its rules.
  void StartTournament(Room& lobby);

  std::list<Room>& All() { return rooms_; }
  /// These give null when there is no such room.
  Room* WithUid(const std::string& uid);
  Room* WithDirectCode(const std::string& code);
  /// Lower-case, and unlike any code or uid in use.
  std::string NewCode();

  /// Whether the player has a seat in a running match or a place in a running tournament.
  static bool IsBusy(const Player& player);
  /// Leaves room, queue and watching, except at `kept`. A tournament that is over is left too.
  void Leave(Player& player, const Room* kept = nullptr);
  void LeaveEverything(Player& player);
  void ConnectionLost(Player& player);
  void ConnectionRestored(Player& player);

  void Advance(double seconds);
  void Tidy();

 private:
  World& world_;
  std::list<Tournament> tournaments_;
  std::list<Room> rooms_;
};

}  // namespace kib::standin
