/*
 * Handles the requests by which a player enters, queues for, watches, leaves or returns to a room.
 * Handlers find the room, run their checks in a fixed order where the first failure gives the
 * answer, and change membership only after that. Enter is the common last step for taking a seat:
 * it ends the player's other ties and then has the room welcome them. A player's current room
 * decides much, since returning to it skips the checks meant for newcomers.
 */
#include <algorithm>

#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

void Enter(Request& request, Room& room) {
  // Leaving comes before the welcome, so that the player does not belong to two rooms at once.
  request.world.rooms.Leave(request.player, &room);
  room.Welcome(request.player);
}

/// Quick matches and tournament tables take nobody from outside.
Room* OpenToPlayer(Room* room, const Player& player) {
  // Somebody already in a quick match or tournament room still gets it, which is how they can
  // return. A null room stays null.
  return room && (room->kind == MatchKind::Lobby || player.room == room) ? room : nullptr;
}

/// The three wrapped arguments of "JoinRoom" and "JoinQueue".
struct Application {
  explicit Application(Request& request)
      : room(OpenToPlayer(request.world.rooms.WithUid(request.Wrapped()), request.player)) {
    // The initializer has already read the room's uid; the flag and the password follow in this
    // order. They are read even if no room was found.
    const bool givesPassword = request.Wrapped() == "1";
    const std::string password = request.Wrapped();
    // Without a room this is false, so callers test the room first and answer that it is missing.
    // A room without a password accepts whatever was given.
    knowsPassword = room && (!room->HasPassword() || (givesPassword && password == room->password));
  }

  Room* room = nullptr;
  bool knowsPassword = false;
};

void CreateRoom(Request& request) {
  if (Rooms::IsBusy(request.player)) return request.Refuse("AlreadyPlaying");
  // The reply goes out before Enter, so the client learns that its request succeeded before the
  // room's welcome arrives.
  request.Reply(true, "Created");
  Enter(request, request.world.rooms.Open(MatchKind::Lobby));
}

void JoinRoom(Request& request) {
  const Player& player = request.player;
  const auto [room, knowsPassword] = Application(request);
  if (!room) return request.Refuse("Dead");
  // This must precede the busy check, or a player whose match is running could not come back to
  // it.
  if (player.room == room) return Enter(request, *room);
  if (Rooms::IsBusy(player)) return request.Refuse("AlreadyPlaying");
  if (room->kickedIds.contains(player.Id())) return request.Refuse("Kicked");
  if (!knowsPassword) return request.Refuse("WrongPassword");
  if (room->match && !room->IsOn("AnyTime")) return request.Refuse("AnyTimeLocked");
  // Here the match does allow late players, but JoinRoom does not seat them. JoinQueue is the
  // request that lets them wait for a place.
  if (room->match) return request.Refuse("InProgress", room->uid, room->HasPassword());
  if (room->IsFull()) return request.Refuse("Full");
  Enter(request, *room);
}

void JoinDirectly(Request& request) {
  const Player& player = request.player;
  Room* room = OpenToPlayer(request.world.rooms.WithDirectCode(request.Text()), player);
  if (!room) return request.Refuse("NotExists");
  // A direct code stands in for the password, so none is asked for. Members skip these checks
  // altogether.
  if (player.room != room) {
    if (Rooms::IsBusy(player)) return request.Refuse("InGame");
    if (room->kickedIds.contains(player.Id())) return request.Refuse("Kicked");
    if (room->match) return request.Refuse("AlreadyPlaying", room->uid, room->HasPassword());
    if (room->IsFull()) return request.Refuse("Full");
  }
  request.Reply(true, "Joined");
  Enter(request, *room);
}

void JoinQueue(Request& request) {
  Player& player = request.player;
  const auto [room, knowsPassword] = Application(request);
  if (!room) return request.Refuse("DoesntExist");
  if (player.room == room) return request.Refuse("AlreadyHere");
  if (Rooms::IsBusy(player)) return request.Refuse("AlreadyPlaying");
  if (room->kickedIds.contains(player.Id())) return request.Refuse("Kicked");
  if (!knowsPassword) return request.Refuse("WrongPassword");
  // Without a running match there is nothing to wait for, so the player is seated at once.
  if (!room->match) return room->IsFull() ? request.Refuse("Full") : Enter(request, *room);
  if (!room->IsOn("AnyTime")) return request.Refuse("AnyTimeLocked");
  // The refusals above have all been passed by now, so none of them costs the player their present
  // room.
  request.world.rooms.Leave(player, room);
  if (!room->Enqueue(player)) return request.Refuse("Full");
  request.Reply(true, room->uid);
}

void StopQueue(Request& request) {
  // Somebody who is not queued gets no answer and nothing changes.
  if (Room* room = request.player.queuedFor) room->Leave(request.player);
}

/// People come before bots: one gives up its seat.
bool MakeRoomInQuickMatch(Room& room) {
  if (room.kind != MatchKind::Quick || room.match) return false;
  // A true result promises a free seat. Since a bot may be sent away for it, the function should
  // be called only when the player enters right after.
  if (!room.IsFull()) return true;
  const auto bot =
      std::ranges::find_if(room.Members(), [](const Room::Member& member) { return member.player->IsBot(); });
  if (bot == room.Members().end()) return false;
  room.Leave(*bot->player);
  return true;
}

void JoinMatchmaking(Request& request) {
  Player& player = request.player;
  if (Rooms::IsBusy(player)) return request.Refuse("AlreadyPlaying");
  // Asking again while waiting leads back to the same room instead of a second one.
  if (player.room && player.room->kind == MatchKind::Quick) return Enter(request, *player.room);
  for (Room& room : request.world.rooms.All()) {
    // The first suitable room wins: one with a free seat, or a full one that holds a bot. If none
    // is found, a new room is opened below.
    if (MakeRoomInQuickMatch(room)) return Enter(request, room);
  }
  Enter(request, request.world.rooms.Open(MatchKind::Quick));
}

void AddBot(Request& request) {
  Room* room = request.player.room;
  if (room && room->kind == MatchKind::Quick && !room->match && !room->IsFull()) room->AddBot();
}

void WatchRequest(Request& request) {
  Player& player = request.player;
  const std::string uid = request.Text();
  Room* room = request.world.rooms.WithUid(uid);
  // Every answer repeats the uid, so the client can tell which room it concerns.
  const auto answer = [&](bool granted, std::string_view word) { request.Reply(granted, word, false, false, uid); };
  if (!room) return answer(false, "GameDoesntExistAnymore");
  if (player.room == room) return answer(false, "ConnectedAsPlayer");
  // A player in a room that is still waiting may watch and gives up that seat below; one in a
  // running match may not.
  if (player.room && player.room->match) return answer(false, "AlreadyPlaying");
  if (!room->match) return answer(false, "NotPlaying");
  if (!room->IsOn("CanWatch")) return answer(false, "WatchDisabled");
  if (!room->match->CanBeWatched()) return answer(false, "NotAtTheMoment");
  request.world.rooms.Leave(player);
  answer(true, "Watching");
  room->AddWatcher(player);
}

void LeaveGame(Request& request) {
  request.world.rooms.Leave(request.player);
  request.player.Send(Message("LeaveRequest"));
}

void GetRoomListMini(Request& request) {
  std::vector<std::string> lines;
  for (const Room& room : request.world.rooms.All()) {
    if (room.kind == MatchKind::Lobby) lines.push_back(room.CompactText());
  }
  // The count goes in front once the list is complete: two lobbies give "2" followed by their two
  // lines.
  lines.insert(lines.begin(), std::to_string(lines.size()));
  request.player.Send(RJMMessage::Create(request.command, lines));
}

void CheckGameAvaiability(Request& request) {
  const Player& player = request.player;
  if (const Room* room = player.room) {
    // The client rejoins a match by this one word, whatever its stage.
    return request.Reply(room->uid, room->match ? "Playing" : "InLobby", room->kind == MatchKind::Quick);
  }
  for (const Room& room : request.world.rooms.All()) {
    // Somebody removed from a match that still runs is told so, rather than that there is nothing
    // to return to.
    if (room.match && room.kickedIds.contains(player.Id())) return request.Reply(room.uid, "Kicked", false);
  }
  request.Reply("0");
}

void RestoreGameConnectionLobby(Request& request) {
  if (Room* room = request.player.room) return room->Welcome(request.player);
  request.player.Send(Message("JoinRoom", false, "Dead"));
}

void ReconnectToLobby(Request& request) { request.Reply(request.player.room != nullptr); }

/// A running match answers this itself, but it has dropped a watcher whose connection was lost.
void RestoreGameConnection(Request& request) {
  Player& player = request.player;
  // The exchange forgets the interrupted watch, so one lost connection can be resumed once.
  Room* room = request.world.rooms.WithUid(std::exchange(player.interruptedWatch, {}));
  if (player.room || !room || !room->match || !room->IsOn("CanWatch")) return request.Refuse("The match is over.");
  room->AddWatcher(player);
  // The match has to know the watcher before it can answer, so AddWatcher comes first and the same
  // message is then handed on.
  room->match->Handle(player.Id(), request.message);
}

// Both ways of leaving share one handler, because Leave covers players and watchers alike.
constexpr Command kCommands[] = {
    {"CreateRoom", CreateRoom},
    {"JoinRoom", JoinRoom},
    {"JoinDirectly", JoinDirectly},
    {"JoinQueue", JoinQueue},
    {"StopQueue", StopQueue},
    {"JoinMatchmaking", JoinMatchmaking},
    {"AddBot", AddBot},
    {"WatchRequest", WatchRequest},
    {"LeaveGame", LeaveGame},
    {"LeaveGameWatch", LeaveGame},
    {"GetRoomListMini", GetRoomListMini},
    {"CheckGameAvaiability", CheckGameAvaiability},
    {"RestoreGameConnectionLobby", RestoreGameConnectionLobby},
    {"ReconnectToLobby", ReconnectToLobby},
    {"RestoreGameConnection", RestoreGameConnection},
};

}  // namespace

Commands JoiningCommands() { return kCommands; }

}  // namespace kib::standin
