/*
 * Takes each connection from its first message to a logged-in player and passes that player's
 * commands on. Connect sends a challenge, Authorize checks the answer, and Register or Login ends
 * in Admit, which ties the player to the connection. From then on, Receive sends other commands
 * through KeepsPace to Dispatch, where a running match comes before the handlers. Disconnect
 * undoes the tie, and Expel does so from the server's side.
 */
#include "standin/host/gate.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "model/handshake.hpp"
#include "standin/accounts/names.hpp"
#include "standin/accounts/secrets.hpp"
#include "standin/host/request.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr char kVersion[] = "73";
// Fills the places in the login reply where there is no room or no running event.
constexpr char kNone[] = "0";
constexpr int kChallengeLength = 24;
constexpr int kKeyLength = 20;

/// Each scene sends one of these only once it holds the account, which it must before "PropertyChanged" comes.
constexpr std::string_view kSignsOfReadiness[] = {"GetChatAndStats", "AchLoad", "LoadShopItems", "UseStoreItem",
                                                  "RestoreGameConnection"};

std::string EventLine(const TimedEvent& event) {
  if (!event.IsRunning()) return kNone;
  // The client gets the whole seconds left, not the end time, so its clock need not agree with the
  // server's.
  return fmt::format("{},{}", event.titleAndColor, (event.end - Moment::Now()).Ticks / kTicksPerSecond);
}

/// What one player sends to others, as fast as a person could. The rest is dropped, so that a flood from one client
/// does not hold back the table's messages to everyone else.
struct Paced {
  std::string_view command;
  PaceLimit limit;
  /// The answer to a message that is dropped; none when empty.
  std::string_view refusal = "";
};
// Commands that are not in this table pass KeepsPace without a limit.
constexpr Paced kPaced[] = {
    {"BarReaction", {.burst = 4, .perSecond = 2}},
    {"GameChat", {.burst = 3, .perSecond = 1}},
    {"CustomChat", {.burst = 3, .perSecond = 0.5}},
    {"ThrowTomato", {.burst = 3, .perSecond = 1}},
    // The client of one player speaks and throws for all the bots at the table.
    {"BotInteraction", {.burst = 8, .perSecond = 2}},
    {"CardHovered", {.burst = 10, .perSecond = 5}},
    {"BotCardHovered", {.burst = 10, .perSecond = 5}},
    {"InviteFriend", {.burst = 5, .perSecond = 0.5}, "Error"},
};

}  // namespace

Gate::Gate(World& world) : world_(world) {
  for (const Commands commands : {AdministratorCommands(), ChatCommands(), FriendCommands(), JoiningCommands(),
                                  LeaderboardCommands(), LobbyCommands(), MenuCommands(), PresetCommands(),
                                  PrivateMessageCommands(), ProfileCommands(), ShopCommands(), TournamentCommands()}) {
    // emplace keeps the first entry, so if two groups held the same name, the earlier group's
    // handler would answer.
    for (const auto& [name, handle] : commands) handlers_.emplace(name, handle);
  }
}

void Gate::Connect(ConnectionId connection) {
  // Ends whatever visit is still tied to this number, so that the new visitor starts unauthorized
  // and without a player.
  Disconnect(connection);
  const Visitor& visitor = visitors_[connection] = {connection, MakeSecret(kChallengeLength)};
  Send(visitor, Message("AuthorizeRequest", visitor.challenge));
}

void Gate::Receive(ConnectionId connection, std::string_view payload) {
  const auto found = visitors_.find(connection);
  if (found == visitors_.end()) return;
  Visitor& visitor = found->second;
  RJMMessage message(payload);
  // Reading takes the values in order. With the command taken, the message stands at its first
  // argument for whoever handles it next.
  const std::string command = message.GetAnotherString();

  if (command == "Hi") return Send(visitor, Message("Hi"));
  // Until the challenge is answered, everything but "Hi" and the answer is dropped without a
  // reply. After that, Login and Register are open, and other commands need a player.
  if (!visitor.authorized) {
    if (command == "AuthorizeProcessAnswer") Authorize(visitor, message);
  } else if (command == "Login") {
    Login(visitor, message);
  } else if (command == "Register") {
    Register(visitor, message);
  } else if (visitor.player) {
    Request request{world_, *visitor.player, command, message};
    if (KeepsPace(visitor, request)) Dispatch(request);
  }
}

void Gate::Disconnect(ConnectionId connection) {
  // The visitor is taken out first, so a second call for the same connection finds nothing and
  // returns.
  const auto gone = visitors_.extract(connection);
  Player* player = gone ? gone.mapped().player : nullptr;
  if (!player) return;
  // The start must be read before EndVisit, which discards the visit. The rooms hear of the loss
  // only after that, when the player already counts as offline.
  const double seconds = world_.uptime - player->visit->began;
  player->EndVisit(world_.uptime);
  world_.rooms.ConnectionLost(*player);
  world_.database.AddToFigure(Figure::kSecondsSpent, static_cast<std::int64_t>(seconds));
}

void Gate::Expel(Player& player) {
  if (!player.visit) return;
  // Copied because Disconnect destroys the visit that holds it.
  const ConnectionId connection = player.visit->connection;
  Disconnect(connection);
  if (world_.transport.close) world_.transport.close(connection);
}

void Gate::Send(const Visitor& visitor, const RJMMessage& message) const {
  world_.transport.send(visitor.connection, message.Serialize());
}

void Gate::Authorize(Visitor& visitor, RJMMessage& message) {
  // The challenge is emptied as it is taken, so each connection has one try. A second answer
  // returns below without a reply.
  const std::string challenge = std::exchange(visitor.challenge, {});
  if (challenge.empty()) return;
  visitor.authorized =
      SameSecret(message.GetAnotherString(), EncryptionHelper::Encrypt(challenge, world_.settings.passPhrase));
  // Sent after a wrong answer too, with false, so the client learns the outcome.
  Send(visitor, Message("AuthorizeProcess", visitor.authorized, kVersion));
}

void Gate::Register(Visitor& visitor, RJMMessage& message) {
  const std::string wanted = message.GetAnotherString();
  const int avatar = message.GetAnotherInt();
  if (visitor.player || IsAddressBanned(visitor)) return;

  const auto name = AcceptedName(wanted);
  const std::string key = MakeSecret(kKeyLength);
  // The fallback name is drawn even when the wanted one is accepted, so each registration advances
  // the world's random numbers.
  Player& player = world_.accounts.Create(name.value_or(FallbackName(world_.random)), AcceptedAvatar(avatar), key);
  // The client needs the key from this reply to log in later. The last value tells it that its
  // name was replaced.
  Send(visitor, Message("Register", player.Name(), player.Account().Avatar, key, !name));
  Admit(visitor, player, key, false);
}

void Gate::Login(Visitor& visitor, RJMMessage& message) {
  const std::string key = message.GetAnotherString();
  const bool changesProfile = message.GetAnotherBool();
  // The name and avatar are in the message only if the flag is set. Reading them regardless would
  // shift the pass and the platform that follow.
  const std::string newName = changesProfile ? message.GetAnotherString() : "";
  const int newAvatar = changesProfile ? message.GetAnotherInt() : 0;
  const bool admin = world_.IsAdminPass(message.GetAnotherString());
  const std::string platform = message.GetAnotherString();

  Player* player = world_.accounts.WithKey(key);
  // A connection that already has a player may log in again only as that same player.
  if (!player || (visitor.player && visitor.player != player)) return Send(visitor, Message("Login", false));
  if (!admin && IsAddressBanned(visitor)) return;
  // The ban checks come before the profile changes, so a banned player cannot alter name or
  // avatar. An administrator passes both.
  if (const Moment end = player->Time("Banned"); !admin && end > Moment::Now()) {
    return Send(visitor, Message("GotBanned", "Banned", end.Ticks()));
  }
  if (changesProfile) {
    // An unfit name leaves the old one in place, whereas an unfit avatar becomes 0.
    if (const auto name = AcceptedName(newName)) player->Edit().NickName = *name;
    player->Edit().Avatar = AcceptedAvatar(newAvatar);
  }
  player->Store("OnPhone", platform == "Android" ? 1 : 0);
  Admit(visitor, *player, key, admin);
}

bool Gate::IsAddressBanned(const Visitor& visitor) {
  // One stored end time applies to every connection; the visitor serves only to receive the reply.
  // An unset figure reads 0, which leaves a negative rest and so no ban.
  const std::int64_t ticksLeft = world_.database.Figure(Figure::kAddressBanEnd) - Moment::Now().Ticks();
  if (ticksLeft > 0) Send(visitor, Message("IPBanned", ticksLeft));
  return ticksLeft > 0;
}

void Gate::Admit(Visitor& visitor, Player& player, const std::string& key, bool admin) {
  // Ends the player's visit on another connection, if there is one. On a repeated login over the
  // same connection this must be skipped, as Expel would remove the very visitor in use here.
  if (!visitor.player) Expel(player);
  visitor.player = &player;
  player.BeginVisit({.transport = &world_.transport, .connection = visitor.connection, .began = world_.uptime});
  // Goes through Send, because SendAccountNews would queue it behind the login that it reports.
  // The rooms are told afterwards, so what they send follows this reply.
  player.Send(Message("Login", true, player.OwnText(key), StatisticsText(world_), admin,
                      player.room ? player.room->uid : kNone, world_.settings.ads, EventLine(world_.event),
                      Room::kQuickMatchSeats, Moment::Now().Format(kTimeStamp), kNone));
  world_.rooms.ConnectionRestored(player);
}

bool Gate::KeepsPace(Visitor& visitor, const Request& request) {
  const auto* paced = std::ranges::find(kPaced, request.command, &Paced::command);
  // The pace is kept for each visitor and command, so a flood of chat does not use up the
  // allowance for reactions.
  if (paced == std::end(kPaced) || visitor.paces[paced->command].Allows(paced->limit, world_.uptime)) return true;
  if (!paced->refusal.empty()) request.Refuse(paced->refusal);
  return false;
}

void Gate::Dispatch(Request& request) {
  Player& player = request.player;
  // Done before the command is handled, so the queued news reaches the client ahead of the answer.
  if (std::ranges::count(kSignsOfReadiness, request.command)) player.ReleaseHeldMessages();

  const Room* room = player.room ? player.room : player.watching;
  // The match sees the message first, from players and watchers alike. Only what it does not
  // handle goes on to the general handlers.
  if (room && room->match && room->match->Handle(player.Id(), request.message)) return;
  if (const auto found = handlers_.find(request.command); found != handlers_.end()) {
    found->second(request);
  } else {
    // Such as a move that was on its way when the match ended.
    Log::Debug("Ignored {:?} of player {}", request.command.substr(0, 40), player.Id());
  }
}

}  // namespace kib::standin
