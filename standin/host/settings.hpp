#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kib::standin {

using ConnectionId = std::uint64_t;

/// What the stand-in is started with.
struct Settings {
  /// The SQLite file. The default keeps nothing.
  std::string databasePath = ":memory:";
  /// The folder that holds `kib/` and `kib-standin/`.
  std::string shareDir;
  /// The "wss" address that the web host hands out.
  std::string socketAddress;
  std::string passPhrase;
  /// Empty: nobody is an administrator.
  std::string adminPass;
  std::uint64_t seed = 1;
  /// Seconds that pass in rooms and matches for each real one.
  double speed = 1;
  bool ads = false;
};

/// The way out to the clients. Neither function may call back into the stand-in.
struct Transport {
  std::function<void(ConnectionId, const std::string& payload)> send;
  /// The stand-in has forgotten the connection; close it after what was sent. May be empty.
  std::function<void(ConnectionId)> close;
};

}  // namespace kib::standin
