/*
 * Keeps friendships and answers the commands around them. A request waits as the sender's id among
 * the other player's suitors, until that player answers it or sends a request back. Befriend then
 * records the pair both ways, in the database and in the friends of both players, and Unfriend
 * undoes both. Being online means having a visit, which also holds the request cooldown and the
 * wish for no invitations.
 */
#include "model/account_presence.hpp"
#include "standin/accounts/progress.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr int kMostFriends = 150;
constexpr double kSecondsBetweenRequests = 2;

// Without a visit the player is shown as Disconnected with the time last online; with one, the
// time is now. Without a room, the game's id and state are both 0.
std::string PresenceText(const Player& player) {
  const Room* room = player.room;
  const AccountPresence presence{
      .Id = player.Id(),
      .Name = player.Name(),
      .Avatar = player.Account().Avatar,
      .CustomAvatar = player.Text("CustomAvatar"),
      .Online = player.visit.has_value(),
      .Screen = player.visit ? player.visit->screen : "Disconnected",
      .GameUID = room ? room->uid : "0",
      .GamePassworded = room && room->HasPassword(),
      .GameState = std::string(room ? room->State() : "0"),
      .ConTime = player.visit ? Moment::Now() : player.Account().LastOnlineTime,
  };
  return presence.Serialize();
}

bool IsFull(const Player& player) { return std::ssize(player.friends) >= kMostFriends; }

void Befriend(World& world, Player& one, Player& other) {
  // One statement stores the pair in both directions, so the table never holds half a friendship.
  world.database.Run("REPLACE INTO friends VALUES (?1, ?2), (?2, ?1)", one.Id(), other.Id());
  // Runs twice with the roles swapped, so each side gains the other, drops a waiting request and
  // is told the other's name.
  for (const auto& [player, newFriend] : {std::pair(&one, &other), std::pair(&other, &one)}) {
    player->friends.insert(newFriend->Id());
    player->suitors.erase(newFriend->Id());
    player->Send(Message("SendFriendRequest", true, newFriend->Id(), newFriend->Name()));
    CountTowards(*player, AchievementGoal::FirstFriend);
  }
}

void GetFriends(Request& request) {
  RJMMessage reply = Message(request.command);
  for (const std::string& id : request.player.friends) {
    // A friend whose account is not found is left out of the list.
    if (const Player* other = request.world.accounts.Find(id)) reply.Append(PresenceText(*other));
  }
  request.player.Send(reply);
}

void FindFriend(Request& request) {
  const auto found = request.world.accounts.Search(request.Text());
  RJMMessage reply = Message(request.command, found.size());
  for (const Player* player : found) reply.Append(PresenceText(*player));
  request.player.Send(reply);
}

/// A request that was passed on has no answer until it is accepted.
void SendFriendRequest(Request& request) {
  World& world = request.world;
  Player& player = request.player;
  Player* other = world.accounts.Find(request.Text());
  if (!other) return request.Refuse("DoesntExist");
  if (other == &player) return request.Refuse("ItsYou");
  // Asking an existing friend counts as success, even when a list is full or the friend is
  // offline.
  if (player.friends.contains(other->Id())) return request.Reply(true, other->Id(), other->Name());
  // The third value tells whose list is full: true means the sender's own.
  if (IsFull(player) || IsFull(*other))
    return request.Refuse("Full", kMostFriends, IsFull(player), player.friends.size());
  // The other player has already asked, so this request serves as the acceptance. It stands before
  // the next two checks, so neither an absent friend nor the cooldown prevents it.
  if (player.suitors.contains(other->Id())) return Befriend(world, player, *other);
  if (!other->visit) return request.Refuse("Offline");
  if (world.uptime < player.visit->nextFriendRequestTime) return request.Refuse("Cooldown");

  // Set before the block is looked at, so a blocked sender meets the same silence and the same
  // two-second cooldown as anyone else.
  player.visit->nextFriendRequestTime = world.uptime + kSecondsBetweenRequests;
  if (other->Blocks(player)) return;
  other->suitors.insert(player.Id());
  other->Send(Message("FriendRequestReceived", player.Id(), player.Name(), player.Text("Country", "Unknown"),
                      player.Account().Avatar, player.Account().XP()));
}

void AcceptFriendRequest(Request& request) {
  Player* suitor = request.world.accounts.Find(request.Text());
  const bool accepted = request.Flag();
  // Erasing tells whether such a request was waiting, so nobody can accept one that was never
  // made. It is used up even when declined.
  if (!suitor || !request.player.suitors.erase(suitor->Id())) return;
  // Either list may have filled up since the request was made, so both are checked again. If one
  // is full, the request is gone and no friendship follows.
  if (accepted && !IsFull(request.player) && !IsFull(*suitor)) Befriend(request.world, request.player, *suitor);
}

void Unfriend(Request& request) {
  Player& player = request.player;
  Player* other = request.world.accounts.Find(request.Text());
  if (!other) return;
  // Matches the pair in both directions, whichever of the two asked. For players who are not
  // friends nothing changes.
  request.world.database.Run("DELETE FROM friends WHERE (player, friend) IN (VALUES (?1, ?2), (?2, ?1))", player.Id(),
                             other->Id());
  player.friends.erase(other->Id());
  other->friends.erase(player.Id());
}

void InviteFriend(Request& request) {
  const Player& player = request.player;
  const Player* other = request.world.accounts.Find(request.Text());
  // Being in a room is not enough: one of another kind is refused like no room at all.
  if (!player.room || player.room->kind != MatchKind::Lobby) return request.Refuse("NotPlaying");
  if (!other) return request.Refuse("DoesntExist");
  if (!player.friends.contains(other->Id())) return request.Refuse("NotFriend");
  if (!other->visit) return request.Refuse("Offline");
  // Both reasons give the same answer, so the inviter cannot tell a block from a general wish for
  // no invitations.
  if (other->visit->blocksInvitations || other->Blocks(player)) return request.Refuse("Error");
  other->Send(Message("GotInvited", player.room->directCode, player.Name()));
  request.Reply(true, "Invited", other->Id(), other->Name());
}

// Held in the visit and not in the account, so it lasts no longer than that visit.
void BlockInvitations(Request& request) { request.player.visit->blocksInvitations = true; }

constexpr Command kCommands[] = {
    {"GetFriends", GetFriends},
    {"FindFriend", FindFriend},
    {"SendFriendRequest", SendFriendRequest},
    {"AcceptFriendRequest", AcceptFriendRequest},
    {"DeleteFriend", Unfriend},
    {"Unfriend", Unfriend},
    {"InviteFriend", InviteFriend},
    {"BlockInvitations", BlockInvitations},
};

}  // namespace

Commands FriendCommands() { return kCommands; }

}  // namespace kib::standin
