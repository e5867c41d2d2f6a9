#pragma once

#include <optional>
#include <string>

namespace kib {

/// A "ws" or "wss" address, taken apart.
struct SocketAddress {
  /// None for a malformed address. Blanks and line ends around it are ignored.
  static std::optional<SocketAddress> Parse(const std::string& address);

  bool secure = false;
  /// A name or a numeric address, without brackets.
  std::string host;
  std::string port;
  /// The host and port as they were written.
  std::string authority;
  std::string target;
};

}  // namespace kib
