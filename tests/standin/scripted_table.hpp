#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/qx_turn_progress.hpp"
#include "model/rjm_message.hpp"
#include "standin/match/match.hpp"

namespace kib::standin {

/// Stands for one client. It follows the hands from the messages alone, as the table's views do, and fails the test
/// when they differ from a turn's seat list. While `plays` is set it makes its own moves and the bots'.
struct ScriptedPeer {
  int Count(std::string_view command) const;
  /// The arguments of the latest message with that command; throws when there is none.
  std::vector<std::string> Last(std::string_view command) const;

  bool plays = true;
  bool watches = false;
  int slot = -1;
  std::vector<RJMMessage> received;
  std::map<int, std::map<std::string, QXDoubleSidedData>> hands;
  std::map<std::string, QXDoubleSidedData> offer;
  QXTurnProgress turn;
};

/// A match with its lobby and its clients. People are "p0", "p1" and so on, bots "b0", "b1"; "p0" is the master.
class ScriptedTable : public MatchHost {
 public:
  ScriptedTable(int people, int bots, PropertyMap rules = {}, MatchKind kind = MatchKind::Lobby,
                std::uint64_t seed = 1);

  static PlayerSession Seat(const std::string& id);
  /// Sends a command and lets the peers react to all that follows.
  void Say(const std::string& id, std::string_view command, std::initializer_list<RJMMessage::Line> lines = {});
  void Wait(double seconds);
  /// Brings all people to the first turn, at which they wait unless they are to play.
  void Open(bool play = false);
  void PlayUntil(const std::string& id, std::string_view command);
  std::string OnTurn() const;

  std::unique_ptr<Match> match;
  std::map<std::string, ScriptedPeer> peers;
  PropertyMap lobbyRules;
  std::map<std::string, Earnings> earned;
  std::vector<std::string> removed;
  std::optional<std::vector<std::string>> winners;
  std::optional<Hatching> hatching;
  int likes = 0;

 private:
  void Send(const std::string& id, const RJMMessage& message) override;
  std::string LobbyText(const std::string&) override { return std::string(match->State()); }
  std::string MasterID() override { return "p0"; }
  std::int64_t UtcTicks() override { return 1; }
  int ThrowerSkin(const std::string&) override { return 3; }
  void RulesChanged(const RuleProperties& rules) override { lobbyRules = rules; }
  bool TakeTicket(const std::string&) override { return true; }
  void Credit(const std::string& id, const Earnings& earnings) override;
  void Record(const std::string&, Deed) override {}
  void AddLike(const std::string&) override { ++likes; }
  std::optional<Hatching> Hatch(const std::string&, int) override { return hatching; }
  void Seated(const std::string& id) override { peers[id].watches = false; }
  void Removed(const std::string& id, bool) override { removed.push_back(id); }
  void Ended(const std::vector<std::string>& ids) override { winners = ids; }

  void Deliver();
  void Post(const std::string& id, std::string_view command, std::initializer_list<RJMMessage::Line> lines = {});
  void Follow(const std::string& id, const std::vector<std::string>& lines);
  void Answer(const std::string& id, const std::vector<std::string>& lines);
  void PlayOwnTurn(const std::string& id);
  void PlayBot(const std::string& id, int slot);

  std::deque<std::pair<std::string, RJMMessage>> toPeers_;
  std::deque<std::pair<std::string, RJMMessage>> toMatch_;
};

}  // namespace kib::standin
