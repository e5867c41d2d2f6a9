/*
 * Serves the requests made inside a lobby before its match starts: rules, password, teams, bots,
 * kicks, chat and the start itself. Nearly all changes pass through LobbyToManage, which returns
 * the room or sends the refusal on its own, so handlers simply stop on null. Its terms adjust the
 * name of the reply, the words of refusal and whether ordinary members are admitted. StartGame
 * comes last, checks the members against the rules and hands the room over to a match or a
 * tournament.
 */
#include "standin/rooms/lobby.hpp"

#include <algorithm>

#include "model/lobby_rules.hpp"
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"
#include "standin/rooms/presets.hpp"

namespace kib::standin {
namespace {

constexpr int kPointsForFriendlyLobby = 3000;
constexpr int kLongestPassword = 4;
constexpr int kLongestPhrase = 40;
constexpr std::size_t kFewestInTournament = 4;

void GetMyRoomState(Request& request) {
  const Room* room = request.player.room;
  // That ends the client's polling.
  if (!room) return request.player.Send(Message("LeaveRequest"));
  // The last value tells the client whether the card pile differs from the default, which
  // DefaultCardPile restores.
  request.Reply(room->uid, room->TextFor(request.player), LobbyRules::IsCardPileChanged(room->rules));
}

void PropertyChange(Request& request) {
  Room* room = LobbyToManage(request);
  if (!room) return;
  // The key precedes the value in the message, so these reads must not be merged into one call's
  // arguments, whose order of evaluation is not fixed.
  const std::string key = request.Text();
  const std::string value = request.Text();
  const LobbyRule* rule = LobbyRules::Find(key);
  // Status rules cannot be set by request, not even by the master.
  if (!rule || rule->Kind == RuleKind::Status) return request.Refuse("UnknownRule");
  if (!rule->Accepts(value)) return request.Refuse("OutOfRange");
  room->rules.Set(key, value);
  request.Reply(true, "Changed");
  request.world.chat.NoteInLobby(*room, fmt::format("%PROPCHANGE%,{},{}", key, value));
}

// Refusals go out under the name "PropertyChange". Success sends nothing from here; the new state
// appears in the answer to GetMyRoomState.
void DefaultCardPile(Request& request) {
  if (Room* room = LobbyToManage(request, {.reply = "PropertyChange"})) LobbyRules::ResetCardPile(room->rules);
}

void GenerateGameCode(Request& request) {
  if (Room* room = LobbyToManage(request, {.reply = "PropertyChange"}))
    room->directCode = request.world.rooms.NewCode();
}

void SetPassword(Request& request) {
  Room* room = LobbyToManage(request, {.reply = "PropertyChange"});
  // A false flag removes the password, and the text is then not read. Longer passwords are cut to
  // 4.
  if (room) room->password = request.Flag() ? OneLine(request.Text(), kLongestPassword) : "";
}

void MarkLobbyAsFriendly(Request& request) {
  Room* room = LobbyToManage(request, {.notMaster = "NoMaster"});
  if (!room) return;
  // Exactly 3000 points are enough; 2999 are refused.
  if (request.player.Account().XP() < kPointsForFriendlyLobby) return request.Refuse("LowLevel");
  // From now on Kick accepts only bots as its target in this room.
  room->rules.Set("Friendly", "1");
  request.Reply(true, "Marked");
}

/// Everyone may choose their own team; only the master moves others.
void ChangeTeam(Request& request) {
  // Both arguments are read first because the terms below depend on whose team is to change.
  const std::string playerId = request.Text();
  const int team = request.Int();
  Room* room = LobbyToManage(
      request, {.reply = "SetTeam", .notMaster = "NoMaster", .anyMember = playerId == request.player.Id()});
  if (!room) return;
  Room::Member* member = room->FindMember(playerId);
  // The member test comes first and guards the assignment below against an id that is not in the
  // room.
  const bool possible = member && team >= 0 && team < Room::kTeams;
  if (possible) member->team = team;
  request.player.Send(Message("SetTeam", possible, possible ? "Changed" : "DoesntExist"));
}

void LobbyAddBot(Request& request) {
  Room* room = LobbyToManage(request);
  if (!room) return;
  if (room->IsFull()) return request.Refuse("Full");
  room->AddBot();
  request.Reply(true, "Added");
}

void Kick(Request& request) {
  Room* room = LobbyToManage(request);
  if (!room) return;
  const Room::Member* member = room->FindMember(request.Text());
  // The master cannot kick themselves; leaving is a separate request.
  if (!member || member->player == &request.player) return request.Refuse("DoesntExist");
  if (room->IsOn("Friendly") && !member->player->IsBot()) return request.Refuse("IsFriendly");
  room->Kick(*member->player);
  request.Reply(true, "Kicked");
}

void GameChat(Request& request) {
  const Player& player = request.player;
  Room* room = player.room;
  const std::string phrase = OneLine(request.Text(), kLongestPhrase);
  // Refused lines vanish without an answer. A ban holds as long as its stored time lies in the
  // future.
  if (!room || room->match || OfferedAdminPass(phrase) || player.Time("ChatBanned") > Moment::Now()) return;
  // The slot is the member's position in the list, taken as a distance between pointers. That
  // works only while FindMember returns a pointer into Members.
  const auto slot = room->FindMember(player.Id()) - room->Members().data();
  room->Broadcast(Message("GameChat", slot, phrase, player.Id(), player.Account().Id));
}

/// Offline, or still at the last table, where the news of a start would be lost.
bool IsAway(const Player* person) { return !person->visit || person->visit->screen.starts_with("Game"); }

/// Empty when the members can play under the rules.
std::string_view ObstacleToStart(const Room& room) {
  const auto& members = room.Members();
  if (room.IsOn("Tournament")) {
    if (members.size() < kFewestInTournament) return "NotEnoughPlayersForTournament";
    // Six members may start a tournament, five may not.
    return members.size() % 2 != 0 ? "NotEvenForTournament" : "";
  }
  // This check also protects members[0] below, which needs a non-empty list.
  if (members.size() < 2) return "Empty";
  // Three members on team 1 give a count of 3 out of 3, which means one team. With teams 1, 1, 0
  // the count is 2, and the match may start.
  const bool oneTeam = std::ranges::count(members, members[0].team, &Room::Member::team) == std::ssize(members);
  return room.IsOn("TeamPlay") && oneTeam ? "NotEnoughTeams" : "";
}

void StartGame(Request& request) {
  Room* room = LobbyToManage(request, {.noLobby = "NotInRoom"});
  if (!room) return;
  // Somebody alone can ask for an opponent. The bot must be added before the check, which would
  // otherwise answer "Empty".
  if (request.Flag() && room->Members().size() == 1) room->AddBot();
  if (const auto obstacle = ObstacleToStart(*room); !obstacle.empty()) return request.Refuse(obstacle);
  const auto people = room->People();
  // One person away holds up the start, and the refusal names the first one found. Bots are not
  // among the people checked.
  if (const auto away = std::ranges::find_if(people, IsAway); away != people.end()) {
    return request.Refuse("NotInLobby", (*away)->PublicText());
  }

  // The rules are stored once the start is certain, so a refused attempt does not replace those
  // remembered earlier.
  RememberRules(request.world, request.player, room->rules);
  request.Reply(true, "Starting");
  if (room->IsOn("Tournament")) return request.world.rooms.StartTournament(*room);
  room->StartMatch(Message("GameStarted"));
}

constexpr Command kCommands[] = {
    {"GetMyRoomState", GetMyRoomState},
    {"PropertyChange", PropertyChange},
    {"DefaultCardPile", DefaultCardPile},
    {"GenerateGameCode", GenerateGameCode},
    {"SetPassword", SetPassword},
    {"MarkLobbyAsFriendly", MarkLobbyAsFriendly},
    {"ChangeTeam", ChangeTeam},
    {"LobbyAddBot", LobbyAddBot},
    {"Kick", Kick},
    {"GameChat", GameChat},
    {"StartGame", StartGame},
};

}  // namespace

Commands LobbyCommands() { return kCommands; }

Room* LobbyToManage(const Request& request, const Management& terms) {
  Room* room = request.player.room;
  const auto refuse = [&](std::string_view reason) {
    // With no reply name in the terms, the refusal goes out under the name of the command itself.
    request.player.Send(Message(terms.reply.empty() ? request.command : terms.reply, false, reason));
    return nullptr;
  };
  if (!room || room->kind != MatchKind::Lobby) return refuse(terms.noLobby);
  // With anyMember set, being in the room is enough. ChangeTeam uses this for players who move
  // themselves.
  if (!terms.anyMember && !room->IsMaster(request.player)) return refuse(terms.notMaster);
  // This applies to the master too: a lobby cannot be altered here while its match is running.
  if (room->match) return refuse("Started");
  return room;
}

}  // namespace kib::standin
