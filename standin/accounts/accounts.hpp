#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "standin/accounts/player.hpp"

namespace kib::standin {

class Database;

/// Every account, read from the database at the start, together with the bots and the staff's mailbox.
/// A player id is the account's number in decimal.
class Accounts {
 public:
  explicit Accounts(Database& database);

  Player& Create(const std::string& name, int avatar, const std::string& key);
  /// These give null when there is no such account.
  Player* Find(std::string_view playerId);
  Player* WithKey(std::string_view key);

  /// Those who registered, oldest first.
  const std::vector<Player*>& People() const { return people_; }
  std::vector<Player*> Online() const;
  /// People whose number is this, or whose name holds it.
  std::vector<Player*> Search(std::string_view text) const;

  /// Plain bots are marked as such; realistic ones pass for people, and fill quick matches.
  const std::vector<Player*>& PlainBots() const { return plainBots_; }
  const std::vector<Player*>& RealisticBots() const { return realisticBots_; }

  void SaveChanged();

 private:
  void AddBots();

  Database& database_;
  std::deque<Player> all_;
  std::vector<Player*> people_;
  std::vector<Player*> plainBots_;
  std::vector<Player*> realisticBots_;
};

}  // namespace kib::standin
