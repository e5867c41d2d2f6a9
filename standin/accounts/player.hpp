#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/ticks.hpp"
#include "model/vok_account.hpp"
#include "standin/host/settings.hpp"

namespace kib {
class RJMMessage;
}

namespace kib::standin {

class Room;
class Tournament;

inline constexpr int kBotAvatar = 55;
inline constexpr int kPointsPerLevel = 1000;

/// What lasts from a login to the end of its connection. Times are the world's uptime.
struct Visit {
  const Transport* transport = nullptr;
  ConnectionId connection = 0;
  double began = 0;
  std::string screen = "Menu";
  /// The client has read the login reply. Until then, news of the account waits in `held`.
  bool holdsAccount = false;
  std::vector<std::string> held;
  bool sawMenu = false;
  bool blocksInvitations = false;
  std::string lastChatLine;
  double nextChatTime = 0;
  double nextLetterTime = 0;
  double nextFriendRequestTime = 0;
};

/// A person or a bot: the stored account, and where a person is at present. A player lives as long as the world.
class Player {
 public:
  explicit Player(VokAccount account) : account_(std::move(account)) {}

  const VokAccount& Account() const { return account_; }
  /// For changes, which are stored once the command has run.
  VokAccount& Edit();
  /// Whether there was an `Edit` since the last call.
  bool TakeChanged() { return std::exchange(changed_, false); }

  const std::string& Id() const { return account_.PlayerID; }
  const std::string& Name() const { return account_.NickName; }
  bool IsBot() const { return account_.IsBot; }
  int Coins() const { return Number("Coins"); }
  int Level() const { return account_.XP() / kPointsPerLevel; }
  int Number(std::string_view property, int fallback = 0) const;
  std::string Text(std::string_view property, std::string fallback = {}) const;
  /// Long ago when the property is missing.
  Moment Time(std::string_view property) const;
  int Selected(std::string_view category) const;
  bool Lists(std::string_view listProperty, const Player& other) const;
  bool Blocks(const Player& other) const { return Lists("BlockedPlayers", other); }

  /// Sets a property without telling the client.
  template <class Value>
  void Store(std::string_view property, const Value& value) {
    Edit().Properties.Set(property, fmt::to_string(value));
  }
  /// Sets a property and tells the client.
  template <class Value>
  void Change(std::string_view property, const Value& value) {
    Store(property, value);
    Announce(property);
  }
  void AddCoins(int amount);

  /// The account with its level and presence filled in.
  VokAccount Snapshot() const;
  /// The same without what only its owner and administrators may see.
  VokAccount PublicSnapshot() const;
  std::string PublicText() const { return PublicSnapshot().Serialize(true); }
  std::string OwnText(const std::string& key) const;

  void BeginVisit(Visit fresh);
  void EndVisit(double uptime);
  /// These do nothing while the player is offline.
  void Send(const RJMMessage& message) const;
  void SendAccountNews(const RJMMessage& message);
  void ReleaseHeldMessages();

  std::optional<Visit> visit;
  double lastVisitEnded = 0;
  std::set<std::string> friends;
  /// Those whose friend request awaits an answer.
  std::set<std::string> suitors;

  /// Kept by the rooms and tournaments themselves, and never for a bot, which may sit in many.
  Room* room = nullptr;
  Room* watching = nullptr;
  Room* queuedFor = nullptr;
  /// The uid of the room that was being watched when the connection was last lost.
  std::string interruptedWatch;
  /// The command that leads out of the last results, until the client reports another screen. That scene never asks
  /// for anything, so each login repeats it.
  std::string callFromResults;
  Tournament* tournament = nullptr;

 private:
  void Announce(std::string_view property);

  VokAccount account_;
  bool changed_ = false;
};

}  // namespace kib::standin
