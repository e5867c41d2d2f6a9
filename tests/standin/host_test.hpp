#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/ref.hpp"
#include "base/ticks.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/vok_account.hpp"
#include "standin/host/message.hpp"
#include "standin/host/stand_in.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib::standin {

using Lines = std::vector<std::string>;

/// A client that says only what a test tells it to.
struct Guest {
  template <class... Arguments>
  void Send(std::string_view command, const Arguments&... arguments) {
    standIn->Receive(connection, Message(command, arguments...).Serialize());
  }
  /// Sends the command and takes the answer of the same name.
  template <class... Arguments>
  Lines Ask(std::string_view command, const Arguments&... arguments) {
    std::erase_if(inbox, [&](const RJMMessage& message) { return message.Command() == command; });
    Send(command, arguments...);
    return Take(command);
  }
  /// The arguments of the oldest such message, which is removed. Throws when there is none.
  Lines Take(std::string_view command);
  bool Got(std::string_view command) const;
  LobbyGameStamp Lobby();

  StandIn* standIn = nullptr;
  ConnectionId connection = 0;
  bool closed = false;
  std::vector<RJMMessage> inbox;
  std::string key;
  std::string id;
  /// As of the last login.
  VokAccount account;
};

/// A stand-in in a folder of its own, on a clock that only the test moves. A recorded error fails the test.
class HostTest : public testing::Test, private Tracked {
 protected:
  static constexpr char kPassPhrase[] = "a pass phrase for the tests";
  static constexpr char kAdminPass[] = "admin-secret";

  HostTest();

  void Restart();
  void Pass(double seconds);
  Guest& Connect();
  Guest& Authorized();
  /// These two go on to the menu, and leave the inbox as it is then.
  Guest& Register(const std::string& name);
  Guest& Login(const std::string& key);
  /// Sends "Login" and nothing more.
  Guest& Knock(const std::string& key, const std::string& adminPass = "0");
  int Coins(const Guest& guest);
  void SetProperty(const Guest& guest, const std::string& property, int value);

  TempFolder folder;
  WallClockOverride clock{Moment::FromDate(2030, 5, 6, 12)};
  std::deque<Guest> guests;
  std::unique_ptr<StandIn> standIn;

 private:
  Guest& EnterMenu(Guest& guest);
};

/// Matches the arguments of a message by how they begin.
template <class... Texts>
auto Begins(const Texts&... texts) {
  return testing::ResultOf([](Lines lines) { return lines.resize(sizeof...(texts)), lines; }, Lines{texts...});
}

}  // namespace kib::standin
