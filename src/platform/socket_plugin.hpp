#pragma once

#include <cstddef>
#include <string>

namespace kib {

/// One message socket to a "ws" or "wss" address. No operation blocks; outcomes are queued as event lines.
class SocketPlugin {
 public:
  virtual ~SocketPlugin() = default;

  virtual void InitializePlugin() = 0;
  /// Drops the previous socket, which reports nothing further. The outcome is an "o" or "e" line.
  virtual void MakeConnection(const std::string& address) = 0;
  /// Does nothing unless the socket is open.
  virtual void NativeSocketMessage(const std::string& text) = 0;
  /// Gives a "c" line at once, unless no socket was ever asked for or its close is already reported.
  /// Messages sent before it still go out.
  virtual void DestroyConnection() = 0;
  /// Takes the events since the last call, each ended by a line feed: "o" opened, "c" closed, "e" failed (followed
  /// by the reason), "m" followed by a received text.
  virtual std::string GetQueuedCommands() = 0;
  /// How many event lines wait for the next take. The bridge asks every frame, to know when each one came.
  virtual std::size_t CountQueued() = 0;
};

}  // namespace kib
