#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "standin/host/settings.hpp"

namespace kib::standin {

class StandIn;

/// The HTTPS and "wss" listeners on the loopback address, and the one thread that serves them.
class Servers {
 public:
  /// Port 0 picks a free one. Throws when a port is taken.
  Servers(const std::string& certificateFile, std::uint16_t webPort, std::uint16_t gamePort);
  ~Servers();

  std::uint16_t WebPort() const;
  std::uint16_t GamePort() const;
  Transport MakeTransport();

  /// Serves both ports and standard input until the process is told to end.
  void Run(StandIn& standIn);

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace kib::standin
