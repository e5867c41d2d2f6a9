/*
 * Seats people and bots in one room and carries it from waiting through a match to its end or to
 * the next wait. Time enters through Advance, which drives either the match or the waiting room. A
 * match reports its end by filling winnerIds_, and Settle acts on that afterwards, when the match
 * object may be destroyed. Seats are taken through Add, and Drop undoes every tie, which keeps the
 * member, watcher and queue lists in step with the pointers a player holds to the room. Once
 * Settle returns false the room is closed and must not be used again.
 */
#include "standin/rooms/room.hpp"

#include <algorithm>

#include "base/base64.hpp"
#include "model/lobby_rules.hpp"
#include "standin/host/message.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"
#include "standin/rooms/presets.hpp"

namespace kib::standin {
namespace {

/// How long a waiting lobby keeps the place of someone who lost the connection.
constexpr double kSecondsOfGrace = 30;
constexpr double kSecondsBetweenBots = 2.5;
/// The client counts from 5 down to 0.
constexpr double kCountdownSeconds = 6;

}  // namespace

Room::Room(World& world, MatchKind kind, std::string uid)
    : kind(kind), uid(std::move(uid)), rules(LobbyRules::Defaults()), world_(world) {}

std::string_view Room::State() const { return match ? match->State() : "InLobby"; }

bool Room::IsFull() const { return std::ssize(members_) >= (kind == MatchKind::Quick ? kQuickMatchSeats : kMaxSeats); }

Room::Member* Room::FindMember(const std::string& playerId) {
  const auto found = std::ranges::find(members_, playerId, [](const Member& member) { return member.player->Id(); });
  return found == members_.end() ? nullptr : &*found;
}

std::vector<Player*> Room::People() const {
  std::vector<Player*> people;
  for (const Member& member : members_) {
    if (!member.player->IsBot()) people.push_back(member.player);
  }
  return people;
}

void Room::Broadcast(const RJMMessage& message) const {
  for (const Member& member : members_) member.player->Send(message);
}

// Weighs teams 0 and 1 only, and a tie gives 0: two on team 0 and one on team 1 send the next
// player to team 1.
int Room::SmallerTeam() const {
  return std::ranges::count(members_, 1, &Member::team) < std::ranges::count(members_, 0, &Member::team) ? 1 : 0;
}

void Room::Add(Player& player) {
  members_.push_back({&player, SmallerTeam()});
  secondsWithoutNewcomer_ = 0;
  // Bots stop here: they get no pointer to the room and never become master, so one bot can sit in
  // several rooms.
  if (player.IsBot()) return;
  player.room = this;
  if (!master_) master_ = &player;
}

void Room::AddBot() {
  std::vector<Player*> bots = kind == MatchKind::Quick ? world_.accounts.RealisticBots() : world_.accounts.PlainBots();
  // Leaves out bots already seated here, since FindMember tells members apart by id alone.
  std::erase_if(bots, [&](const Player* bot) { return FindMember(bot->Id()); });
  Player& bot = *world_.random.Pick(bots);
  Add(bot);
  Broadcast(Message("PlayerJoined", bot.PublicText()));
}

void Room::Welcome(Player& player) {
  // Read before Add, which sets player.room and would make everyone look like a returning member.
  const bool isNew = player.room != this;
  if (isNew) Add(player);
  if (kind == MatchKind::Quick && !match) {
    // A countdown at 5.4 is cut to 5 and sent as 4. Without a countdown the sum is -1, which max
    // lifts to 0.
    const int seconds = std::max(0, static_cast<int>(secondsToStart_.value_or(0)) - 1);
    player.Send(Message("JoinMatchmaking", true, kQuickMatchSeats, secondsToStart_.has_value(), seconds));
  } else {
    player.Send(Message("JoinRoom", true, uid, TextFor(player)));
  }

  const RJMMessage joined = Message("PlayerJoined", player.PublicText());
  // A returning member alone gets the message again; the others already know of them.
  if (!isNew) return player.Send(joined);
  Broadcast(joined);
  world_.chat.NoteInLobby(*this, members_.size() == 1 ? "%CREATED%" : "%JOINED%," + ToBase64(player.Name()));
}

void Room::AddWatcher(Player& player) {
  watchers_.push_back(&player);
  player.watching = this;
  match->AddWatcher({player.Id(), player.Name(), player.Account().Avatar});
}

bool Room::Enqueue(Player& player) {
  // A second request is answered with success but adds no second entry to the queue.
  if (player.queuedFor == this) return true;
  if (!match->AddLateJoiner(SeatFor({&player, SmallerTeam()}))) return false;
  queue_.push_back(&player);
  player.queuedFor = this;
  return true;
}

void Room::Leave(Player& player) {
  // Both this and the master check need the state before Drop, which removes the member and hands
  // the mastership on.
  const bool wasMember = FindMember(player.Id());
  if (IsMaster(player) && kind == MatchKind::Lobby) RememberRules(world_, player, rules);
  Drop(player);
  // During a match the match is told instead, and the lobby messages below are skipped.
  if (match) return match->Leave(player.Id());
  if (!wasMember) return;
  Broadcast(Message("PlayerLeft", player.PublicText()));
  world_.chat.NoteInLobby(*this, "%LEFT%," + ToBase64(player.Name()));
}

void Room::Kick(Player& player) {
  kickedIds.insert(player.Id());
  Leave(player);
  player.Send(Message("GotKicked"));
}

void Room::Disband() {
  for (Player* person : People()) Drop(*person);
}

// Undoes membership, watching and queueing together, and does no harm where a tie is absent. A
// pointer is cleared only if it leads here, so a seat in another room is kept.
void Room::Drop(Player& player) {
  std::erase_if(members_, [&](const Member& member) { return member.player == &player; });
  std::erase(watchers_, &player);
  std::erase(queue_, &player);
  for (Room** place : {&player.room, &player.watching, &player.queuedFor}) {
    if (*place == this) *place = nullptr;
  }
  if (!IsMaster(player)) return;

  // The leaver is already out of members_, so they cannot be chosen. The first connected person in
  // seat order takes over, else the first person, else nobody; Settle passes the news to the
  // match.
  const auto people = People();
  const auto online = std::ranges::find_if(people, [](const Player* person) { return person->visit.has_value(); });
  master_ = online != people.end() ? *online : people.empty() ? nullptr : people.front();
  masterChanged_ = true;
}

void Room::ConnectionLost(Player& player) {
  // Clients ask anew for a quick match and for their place in a queue.
  if (player.room != this || (kind == MatchKind::Quick && !match)) return Leave(player);
  // A waiting lobby does nothing yet: Advance removes the person once the grace has run out.
  if (match) match->ConnectionLost(player.Id());
}

void Room::StartMatch(const RJMMessage& announcement) {
  MatchSetup setup{.kind = kind, .rules = rules, .seed = world_.random.Next()};
  for (const Member& member : members_) setup.seats.push_back(SeatFor(member));
  // Sent before the match exists, so it reaches clients ahead of anything the match sends.
  Broadcast(announcement);
  // The base class is private, so the conversion has to be made here; make_unique could not do it.
  match = std::make_unique<Match>(static_cast<MatchHost&>(*this), std::move(setup));
  for (const Player* person : People()) {
    // Someone who was offline at the start would otherwise count as connected, as no further loss
    // is reported for them.
    if (!person->visit) match->ConnectionLost(person->Id());
  }
  world_.database.AddToFigure(Figure::kGamesCreated);
}

void Room::Advance(double realSeconds) {
  const double seconds = realSeconds * world_.settings.speed;
  if (match) return match->Advance(seconds);
  if (kind == MatchKind::Quick) return FillQuickMatch(seconds);
  for (Player* person : People()) {
    // A visit that ended at uptime 100 costs the place once uptime passes 130; the speed setting
    // is not applied to this wait.
    if (!person->visit && world_.uptime > person->lastVisitEnded + kSecondsOfGrace) Leave(*person);
  }
}

// Takes one step per call: add a bot, begin the countdown, or count down. A newcomer resets the
// wait for the next bot. If someone leaves during the countdown, a bot fills the seat on the next
// call without that wait, and the countdown resumes where it stood.
void Room::FillQuickMatch(double seconds) {
  secondsWithoutNewcomer_ += seconds;
  if (!IsFull()) {
    if (secondsToStart_ || secondsWithoutNewcomer_ >= kSecondsBetweenBots) AddBot();
  } else if (!secondsToStart_) {
    secondsToStart_ = kCountdownSeconds;
    Broadcast(Message("MatchmakingAboutToStart"));
  } else if ((*secondsToStart_ -= seconds) <= 0) {
    StartMatch(Message("GameStarted"));
  }
}

bool Room::Settle() {
  // The flag is cleared even when no match is told, so an old change cannot reach a later match.
  if (std::exchange(masterChanged_, false) && match && master_ && !winnerIds_) {
    match->MasterChanged(master_->Id(), master_->Name());
  }
  const bool ended = winnerIds_.has_value();
  if (ended) FinishMatch();
  if (People().empty() || (ended && kind != MatchKind::Lobby)) {
    Close();
    return false;
  }
  winnerIds_.reset();
  if (!ended) return true;
  // Works on a copy, because Drop erases from queue_. The longest waiting come first, and
  // FinishMatch has already removed the match, so Welcome sends them to the lobby.
  for (Player* waiting : std::vector(queue_)) {
    if (IsFull()) break;
    Drop(*waiting);
    Welcome(*waiting);
  }
  TurnAwayQueue("Full");
  return true;
}

void Room::FinishMatch() {
  if (kind != MatchKind::Tournament) {
    for (Player* person : People())
      person->callFromResults = kind == MatchKind::Quick ? "BackToLobbyMM" : "BackToLobby";
  }
  match.reset();
  for (Player* watcher : std::vector(watchers_)) Drop(*watcher);
  // No winners means the game is neither counted as finished nor announced.
  if (winnerIds_->empty()) return;
  world_.database.AddToFigure(Figure::kGamesFinished);
  const Player& winner = Named(winnerIds_->front());
  if (!winner.IsBot()) world_.chat.AnnounceWin(fmt::format("{} won a match!", winner.Name()));
}

void Room::TurnAwayQueue(std::string_view reason) {
  for (Player* waiting : std::vector(queue_)) {
    Drop(*waiting);
    waiting->Send(Message("JoinQueue", false, reason));
  }
}

void Room::Close() {
  // When the last person leaves a match, the bots that stay have won it.
  std::vector<std::string> winners = winnerIds_.value_or(std::vector<std::string>());
  // An ended match that named no winner comes here too; the members are then listed in seat order.
  // It must happen before Disband empties the seats of people.
  if (winners.empty()) {
    for (const Member& member : members_) winners.push_back(member.player->Id());
  }
  match.reset();
  for (Player* watcher : std::vector(watchers_)) {
    Drop(*watcher);
    watcher->Send(Message("LeaveRequest"));
  }
  TurnAwayQueue("Dead");
  Disband();
  // The callback is moved out before it runs, so it cannot be called a second time.
  if (onClosed) std::exchange(onClosed, {})(winners);
}

}  // namespace kib::standin
