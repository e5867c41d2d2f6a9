#pragma once

#include "tests/harness/local_hosts.hpp"

namespace kib {

/// A player on another device, whose client is the test. Making one connects it to the stand-in and registers it.
class OtherPlayer : public Tracked {
 public:
  OtherPlayer(LocalHosts& hosts, std::string nickname);

  void Send(std::string_view command, std::initializer_list<RJMMessage::Line> arguments = {});
  /// The lines of the first such message in the inbox, its command included; none when there is none.
  Harness::Lines Got(std::string_view command) const;

  const std::string name;
  /// What the host has sent, oldest first.
  std::vector<RJMMessage> inbox;

 private:
  LocalHosts& hosts_;
  standin::ConnectionId connection_;
};

}  // namespace kib
