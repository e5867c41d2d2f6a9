#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "standin/host/settings.hpp"
#include "standin/web/web_reply.hpp"

namespace kib::standin {

struct World;

/// The game host and the web host without their sockets. Nothing that a client sends makes it throw.
class StandIn {
 public:
  /// Throws when the database cannot be opened.
  StandIn(Settings settings, Transport transport);
  ~StandIn();

  /// The caller numbers the connections and never uses a number twice. The host speaks first.
  void Connect(ConnectionId connection);
  void Receive(ConnectionId connection, std::string_view payload);
  void Disconnect(ConnectionId connection);
  void Advance(double seconds);

  WebReply Get(std::string_view pathAndQuery);

  /// Runs `send NICKNAME COMMAND ARG…` and returns a line for the operator. `*` names everyone; double quotes keep
  /// blanks within a word.
  std::string RunConsoleLine(std::string_view line);

  /// For tests that arrange accounts or look at a match.
  World& Inside() { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

}  // namespace kib::standin
