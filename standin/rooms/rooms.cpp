/*
 * Owns every room and tournament and moves players between them. Both live in lists, so the
 * pointers held by players and tournaments stay valid while others are added or removed. Advance
 * lets time pass, and Tidy afterwards removes what has ended; between the two, a closed room is
 * never left in reach.
 */
#include "standin/rooms/rooms.hpp"

#include <algorithm>

#include "base/guard.hpp"
#include "base/text.hpp"
#include "model/rjm_message.hpp"
#include "standin/accounts/secrets.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr int kCodeLength = 6;

/// Each once: a watcher may be in the queue of the same room.
std::set<Room*> RoomsOf(const Player& player) {
  // Copied into a set, because leaving a room clears these very pointers on the player.
  std::set<Room*> rooms{player.room, player.watching, player.queuedFor};
  rooms.erase(nullptr);
  return rooms;
}

}  // namespace

Room& Rooms::Open(MatchKind kind) {
  Room& room = rooms_.emplace_back(world_, kind, NewCode());
  // Drawn once the room is in the list, so the code also differs from the room's own uid.
  room.directCode = NewCode();
  return room;
}

void Rooms::StartTournament(Room& lobby) {
  std::vector<Player*> entrants;
  for (const Room::Member& member : lobby.Members()) entrants.push_back(member.player);
  // The entrants must be gathered first, as Disband takes the people out. It leaves the lobby
  // without people, so the next Tidy closes it.
  lobby.Disband();
  tournaments_.emplace_back(world_, NewCode(), lobby.rules, std::move(entrants));
}

Room* Rooms::WithUid(const std::string& uid) {
  const auto found = std::ranges::find(rooms_, uid, &Room::uid);
  return found == rooms_.end() ? nullptr : &*found;
}

Room* Rooms::WithDirectCode(const std::string& code) {
  // Stored codes are lower-case, so " AB12CD " finds "ab12cd".
  const auto found = std::ranges::find(rooms_, ToLower(Trim(code)), &Room::directCode);
  return found == rooms_.end() ? nullptr : &*found;
}

std::string Rooms::NewCode() {
  std::string code;
  do {
    code = ToLower(MakeSecret(kCodeLength));
  } while (WithUid(code) || WithDirectCode(code));
  return code;
}

bool Rooms::IsBusy(const Player& player) {
  return (player.room && player.room->match) || (player.tournament && !player.tournament->IsFinished());
}

void Rooms::Leave(Player& player, const Room* kept) {
  for (Room* room : RoomsOf(player)) {
    if (room != kept) room->Leave(player);
  }
  // A running tournament is kept, which lets it call Leave on its players before seating them at a
  // table.
  if (player.tournament && player.tournament->IsFinished()) player.tournament->Withdraw(player);
}

void Rooms::LeaveEverything(Player& player) {
  // Withdraw clears player.tournament, so Leave has no tournament left to deal with.
  if (player.tournament) player.tournament->Withdraw(player);
  Leave(player);
}

void Rooms::ConnectionLost(Player& player) {
  if (player.watching) {
    // Noted before the loop below, in which the room drops the watcher and clears the pointer.
    player.interruptedWatch = player.watching->uid;
    if (player.watching->State() == "Ended") player.callFromResults = "BackToLobbyMM";
  }
  for (Room* room : RoomsOf(player)) room->ConnectionLost(player);
}

void Rooms::ConnectionRestored(Player& player) {
  if (player.room && player.room->match) player.room->match->ConnectionRestored(player.Id());
  if (!player.callFromResults.empty()) player.Send(RJMMessage::Create(player.callFromResults));
}

void Rooms::Advance(double seconds) {
  for (Room& room : rooms_) Guard([&] { room.Advance(seconds); });
  // Runs after the rooms, so a table opened here gets its first time on the next call.
  for (Tournament& tournament : tournaments_) Guard([&] { tournament.Advance(seconds); });
}

void Rooms::Tidy() {
  // Rooms go first: a closing table reports its winners to its tournament, which must still exist.
  for (auto room = rooms_.begin(); room != rooms_.end();) room = room->Settle() ? std::next(room) : rooms_.erase(room);
  tournaments_.remove_if([](const Tournament& tournament) { return tournament.IsDeserted(); });
}

}  // namespace kib::standin
