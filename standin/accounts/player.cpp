/*
 * Holds one player's account and carries messages to the client while there is a visit. Changes to
 * the account go through Edit, which marks it for saving. Send writes to the connection at once,
 * while SendAccountNews queues until ReleaseHeldMessages has been called in this visit. The
 * snapshots are copies, so filling in or removing fields leaves the stored account alone.
 */
#include "standin/accounts/player.hpp"

#include <algorithm>

#include "catalogue/shop_item.hpp"
#include "standin/host/message.hpp"

namespace kib::standin {
namespace {

constexpr std::string_view kPrivateProperties[] = {"IP",           "Banned",         "ChatBanned",     "BonusDay",
                                                   "MutedPlayers", "BlockedPlayers", "ReportedPlayers"};
constexpr std::int64_t kMostCoins = 100'000'000;

}  // namespace

VokAccount& Player::Edit() {
  // Marked as soon as the reference is handed out, whether or not anything is written. A reference
  // kept past TakeChanged would allow changes that go unmarked.
  changed_ = true;
  return account_;
}

int Player::Number(std::string_view property, int fallback) const { return account_.GetProperty(property, fallback); }

std::string Player::Text(std::string_view property, std::string fallback) const {
  return account_.Properties.GetOr(property, std::move(fallback));
}

Moment Player::Time(std::string_view property) const {
  return Moment::TryParseTicks(Text(property)).value_or(Moment());
}

int Player::Selected(std::string_view category) const {
  return Number(fmt::format("StoreSelected_{}", category), category == ShopCategory::kBadges ? -1 : 0);
}

bool Player::Lists(std::string_view listProperty, const Player& other) const {
  return std::ranges::count(ParseIdList(Text(listProperty)), other.account_.Id) > 0;
}

void Player::AddCoins(int amount) {
  // The sum is made in 64 bits, so it cannot overflow before the clamp. A balance of 30 with an
  // amount of -50 ends at 0.
  Change("Coins", std::clamp<std::int64_t>(std::int64_t{Coins()} + amount, 0, kMostCoins));
  SendAccountNews(Message("CoinsUpdate", Coins()));
}

VokAccount Player::Snapshot() const {
  VokAccount snapshot = account_;
  snapshot.LevelFromPoints = Level();
  snapshot.Connected = visit || IsBot();
  return snapshot;
}

VokAccount Player::PublicSnapshot() const {
  VokAccount snapshot = Snapshot();
  // The address is cleared as a field here and as a property in the loop below.
  snapshot.IP.clear();
  for (const std::string_view property : kPrivateProperties) snapshot.Properties.Remove(property);
  return snapshot;
}

std::string Player::OwnText(const std::string& key) const {
  VokAccount snapshot = Snapshot();
  // The key has to come from the caller, because the account is stored with its digest only.
  snapshot.Token = key;
  return snapshot.Serialize(false);
}

void Player::BeginVisit(Visit fresh) {
  visit = std::move(fresh);
  Edit().LastOnlineTime = Moment::Now();
}

void Player::EndVisit(double uptime) {
  visit.reset();
  lastVisitEnded = uptime;
  Edit().LastOnlineTime = Moment::Now();
}

void Player::Send(const RJMMessage& message) const {
  if (visit) visit->transport->send(visit->connection, message.Serialize());
}

void Player::SendAccountNews(const RJMMessage& message) {
  // Serialized now, so the client later gets the values as they were at this moment, in the order
  // of the changes.
  if (visit && !visit->holdsAccount) return visit->held.push_back(message.Serialize());
  Send(message);
}

void Player::ReleaseHeldMessages() {
  if (!visit) return;
  visit->holdsAccount = true;
  // The exchange empties the queue before sending, so a repeated call sends nothing twice.
  for (const std::string& payload : std::exchange(visit->held, {})) visit->transport->send(visit->connection, payload);
}

void Player::Announce(std::string_view property) {
  SendAccountNews(Message("PropertyChanged", property, Text(property)));
}

}  // namespace kib::standin
