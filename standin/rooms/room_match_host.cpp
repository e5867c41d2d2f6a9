/*
 * Carries out what a running match asks of its room: sending messages, booking coins and deeds,
 * and moving people between seats. Players arrive as ids and are resolved through Named, which
 * throws for an unknown one. Calls come from inside the match, so none of them destroys it; Ended
 * merely stores the winners for Settle.
 */
#include <stdexcept>

#include "catalogue/shop_item.hpp"
#include "standin/accounts/progress.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"
#include "standin/rooms/room.hpp"

namespace kib::standin {

Player& Room::Named(const std::string& playerId) const {
  Player* player = world_.accounts.Find(playerId);
  if (!player) throw std::invalid_argument("The match names an unknown player: " + playerId);
  return *player;
}

void Room::Send(const std::string& playerId, const RJMMessage& message) { Named(playerId).Send(message); }

std::string Room::LobbyText(const std::string& playerId) { return TextFor(Named(playerId)); }

std::string Room::MasterID() { return master_ ? master_->Id() : ""; }

std::int64_t Room::UtcTicks() { return Moment::UtcNow().Ticks(); }

int Room::ThrowerSkin(const std::string& playerId) { return Named(playerId).Selected(ShopCategory::kThrowers); }

void Room::RulesChanged(const RuleProperties& changed) {
  // Compared before the assignment below overwrites the old value; a changed RoundTicks counts as
  // one more round.
  if (changed.GetOr("RoundTicks") != rules.GetOr("RoundTicks")) world_.database.AddToFigure(Figure::kRoundsPlayed);
  rules = changed;
}

bool Room::TakeTicket(const std::string& playerId) {
  Player& player = Named(playerId);
  // With a balance of 0 nothing is taken and the caller learns of it; otherwise exactly one coin
  // goes.
  if (player.Coins() < 1) return false;
  player.AddCoins(-1);
  return true;
}

void Room::Credit(const std::string& playerId, const Earnings& earnings) {
  CreditEarnings(world_, Named(playerId), earnings);
}

void Room::Record(const std::string& playerId, Deed deed) { RecordDeed(Named(playerId), deed); }

void Room::AddLike(const std::string& playerId) {
  Player& player = Named(playerId);
  player.Change("Likes", player.Number("Likes") + std::int64_t{1});
  CountTowards(player, AchievementGoal::LikesReceived);
}

std::optional<Hatching> Room::Hatch(const std::string& playerId, int points) {
  return AddHatchingPoints(world_, Named(playerId), points);
}

void Room::Seated(const std::string& playerId) {
  Player& player = Named(playerId);
  // Clears the player's queue or watcher entry first; Add alone would leave it behind beside the
  // new seat.
  Drop(player);
  Add(player);
}

void Room::Removed(const std::string& playerId, bool kicked) {
  if (kicked) kickedIds.insert(playerId);
  // Uses Drop rather than Leave, which would call back into the match that is reporting the
  // removal.
  Drop(Named(playerId));
}

void Room::Ended(const std::vector<std::string>& winnerIds) { winnerIds_ = winnerIds; }

}  // namespace kib::standin
