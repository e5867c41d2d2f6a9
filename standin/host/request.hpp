#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/value_packs.hpp"
#include "standin/accounts/player.hpp"
#include "standin/host/message.hpp"

namespace kib::standin {

struct World;

/// One command of a logged-in player, with its cursor on the first argument.
struct Request {
  World& world;
  Player& player;
  const std::string& command;
  RJMMessage& message;

  std::string Text() { return message.GetAnotherString(); }
  int Int() { return message.GetAnotherInt(); }
  bool Flag() { return message.GetAnotherBool(); }
  /// An argument with an extra layer of base64.
  std::string Wrapped() { return Extensions::FromBase64(Text()); }

  /// Answers under the command's own name.
  template <class... Lines>
  void Reply(const Lines&... lines) const {
    player.Send(Message(command, lines...));
  }
  template <class... Lines>
  void Refuse(std::string_view reason, const Lines&... lines) const {
    Reply(false, reason, lines...);
  }
};

struct Command {
  std::string_view name;
  void (*handle)(Request&);
};

using Commands = std::span<const Command>;

Commands AdministratorCommands();
Commands ChatCommands();
Commands FriendCommands();
Commands JoiningCommands();
Commands LeaderboardCommands();
Commands LobbyCommands();
Commands MenuCommands();
Commands PresetCommands();
Commands PrivateMessageCommands();
Commands ProfileCommands();
Commands ShopCommands();
Commands TournamentCommands();

}  // namespace kib::standin
