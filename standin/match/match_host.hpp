#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.hpp"

namespace kib {
class RJMMessage;
}

namespace kib::standin {

/// A lobby's rule properties, as they travel in its lobby text.
using RuleProperties = OrderedMap<std::string, std::string>;

/// What a person did in a match. Achievements count these.
enum class Deed {
  PlayedMatch,
  WonMatch,
  LostMatch,
  WonQuickMatch,
  WonTeamMatch,
  WonFlipMatch,
  WonMatchOfEight,
  PlacedCard,
  PlacedWild,
  PlacedSpecial,
  PlacedDrawCard,
  PlacedBomb,
  PlacedBlackHole,
  Called,
  SwitchedHands,
  ThrewTomato,
  Reacted,
};

/// What a round adds to a person's account.
struct Earnings {
  int experience = 0;
  int coins = 0;
  int wins = 0;
  int losses = 0;
};

/// The state of a person's seasonal hatching after a round's points were added.
struct Hatching {
  struct Prize {
    int card = 0;
    int badge = 0;
    int sound = 0;
  };

  /// The picture; its goal is 800 points and 100 more for each index.
  int index = 0;
  int before = 0;
  int now = 0;
  std::optional<Prize> prize;
};

/// What a match needs of the lobby that holds it. People are named by player id; nothing is called for a bot. No
/// operation may call back into the match or destroy it.
class MatchHost {
 public:
  virtual ~MatchHost() = default;

  virtual void Send(const std::string& playerId, const RJMMessage& message) = 0;
  /// The lobby text as that person may see it. Its state must be `Match::State()`.
  virtual std::string LobbyText(const std::string& playerId) = 0;
  virtual std::string MasterID() = 0;
  virtual std::int64_t UtcTicks() = 0;
  /// The person's selected item of the shop's "Throwers".
  virtual int ThrowerSkin(const std::string& playerId) = 0;
  /// The lobby takes these as its properties: a round began ("RoundTicks") or the master changed the rules.
  virtual void RulesChanged(const RuleProperties& rules) = 0;

  /// Takes the one coin that a quick match costs; false when the person has none, and then plays for nothing.
  virtual bool TakeTicket(const std::string& playerId) = 0;
  /// Stores the earnings and tells the person ("XPProgress", "PropertyChanged").
  virtual void Credit(const std::string& playerId, const Earnings& earnings) = 0;
  virtual void Record(const std::string& playerId, Deed deed) = 0;
  virtual void AddLike(const std::string& playerId) = 0;
  /// Adds hatching points and grants the prize when they reach the goal; nothing while no seasonal event runs.
  virtual std::optional<Hatching> Hatch(const std::string& playerId, int points) = 0;

  /// Someone who waited in the queue now has a seat, and has been sent "BackToGame".
  virtual void Seated(const std::string& playerId) = 0;
  /// The match put a person or a bot out (kicked, idle, or gone for too long); the lobby drops them too.
  virtual void Removed(const std::string& playerId, bool kicked) = 0;
  /// The match is over and everybody has been sent on. The winners, bots included, come best first; there are
  /// none when it was abandoned. Destroy the match after the call into it has returned.
  virtual void Ended(const std::vector<std::string>& winnerIds) = 0;
};

}  // namespace kib::standin
