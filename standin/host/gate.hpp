#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standin/host/pace.hpp"
#include "standin/host/settings.hpp"

namespace kib {
class RJMMessage;
}

namespace kib::standin {

class Player;
struct Request;
struct World;

/// Takes connections through handshake and login, and then hands their commands to the modules.
class Gate {
 public:
  explicit Gate(World& world);

  void Connect(ConnectionId connection);
  void Receive(ConnectionId connection, std::string_view payload);
  void Disconnect(ConnectionId connection);
  /// Closes the player's connection, if there is one.
  void Expel(Player& player);

 private:
  struct Visitor {
    ConnectionId connection = 0;
    /// Good for one answer.
    std::string challenge;
    bool authorized = false;
    Player* player = nullptr;
    /// By command, for what reaches other players.
    std::map<std::string_view, Pace> paces;
  };

  void Send(const Visitor& visitor, const RJMMessage& message) const;
  void Authorize(Visitor& visitor, RJMMessage& message);
  void Register(Visitor& visitor, RJMMessage& message);
  void Login(Visitor& visitor, RJMMessage& message);
  /// Tells the visitor when it is so.
  bool IsAddressBanned(const Visitor& visitor);
  void Admit(Visitor& visitor, Player& player, const std::string& key, bool admin);
  /// False for a message beyond what a person could send, which is dropped.
  bool KeepsPace(Visitor& visitor, const Request& request);
  void Dispatch(Request& request);

  World& world_;
  std::map<ConnectionId, Visitor> visitors_;
  std::map<std::string_view, void (*)(Request&)> handlers_;
};

}  // namespace kib::standin
