#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/match/match.hpp"
#include "standin/match/match_host.hpp"

namespace kib::standin {

class Player;
struct World;

/// A lobby, a quick-match room or a tournament's table: who is in it, its rules, and its match while one runs.
class Room : private MatchHost {
 public:
  static constexpr int kQuickMatchSeats = 4;
  static constexpr int kTeams = 4;

  struct Member {
    Player* player = nullptr;
    int team = 0;
  };

  Room(World& world, MatchKind kind, std::string uid);

  /// "InLobby", or the state of the match.
  std::string_view State() const;
  bool IsOn(std::string_view rule) const { return rules.GetOr(rule) == "1"; }
  bool HasPassword() const { return !password.empty(); }
  bool IsMaster(const Player& player) const { return master_ == &player; }
  bool IsFull() const;
  const std::vector<Member>& Members() const { return members_; }
  Member* FindMember(const std::string& playerId);
  /// The members who are not bots.
  std::vector<Player*> People() const;
  void Broadcast(const RJMMessage& message) const;

  /// The lobby text. Only members are told the password and the direct code.
  std::string TextFor(const Player& reader) const;
  /// The lobby browser's short form.
  std::string CompactText() const;

  /// Makes a member without telling anyone.
  void Add(Player& player);
  void AddBot();
  /// Makes the person a member if need be, and takes their client to the lobby or the quick-match screen.
  void Welcome(Player& player);
  void AddWatcher(Player& player);
  /// For a seat in the next round. False when none will be free.
  bool Enqueue(Player& player);
  /// As a member, a watcher or someone in the queue.
  void Leave(Player& player);
  void Kick(Player& player);
  /// Lets every person go without telling their clients.
  void Disband();
  void ConnectionLost(Player& player);

  /// Sends every member the announcement, which takes their clients to the table.
  void StartMatch(const RJMMessage& announcement);
  void Advance(double realSeconds);
  /// Does what had to wait until the match's call returned. False once the room is to be destroyed.
  bool Settle();

  const MatchKind kind;
  const std::string uid;
  std::string directCode;
  std::string password;
  RuleProperties rules;
  std::set<std::string> kickedIds;
  std::unique_ptr<Match> match;
  /// Told once, as the room closes, who won its match; best first.
  std::function<void(const std::vector<std::string>& winnerIds)> onClosed;

 private:
  void Drop(Player& player);
  void FillQuickMatch(double seconds);
  void FinishMatch();
  void TurnAwayQueue(std::string_view reason);
  void Close();
  PlayerSession SeatFor(const Member& member) const;
  int SmallerTeam() const;

  void Send(const std::string& playerId, const RJMMessage& message) override;
  std::string LobbyText(const std::string& playerId) override;
  std::string MasterID() override;
  std::int64_t UtcTicks() override;
  int ThrowerSkin(const std::string& playerId) override;
  void RulesChanged(const RuleProperties& changed) override;
  bool TakeTicket(const std::string& playerId) override;
  void Credit(const std::string& playerId, const Earnings& earnings) override;
  void Record(const std::string& playerId, Deed deed) override;
  void AddLike(const std::string& playerId) override;
  std::optional<Hatching> Hatch(const std::string& playerId, int points) override;
  void Seated(const std::string& playerId) override;
  void Removed(const std::string& playerId, bool kicked) override;
  void Ended(const std::vector<std::string>& winnerIds) override;
  Player& Named(const std::string& playerId) const;

  World& world_;
  std::vector<Member> members_;
  std::vector<Player*> watchers_;
  std::vector<Player*> queue_;
  Player* master_ = nullptr;
  bool masterChanged_ = false;
  /// Present from the end of the match until `Settle`.
  std::optional<std::vector<std::string>> winnerIds_;
  double secondsWithoutNewcomer_ = 0;
  /// Present once a quick match is full.
  std::optional<double> secondsToStart_;
};

}  // namespace kib::standin
