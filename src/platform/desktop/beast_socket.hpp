#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/socket_plugin.hpp"

namespace kib {

/// A longer incoming message fails the socket.
inline constexpr std::size_t kMaxSocketMessageBytes = std::size_t{4} << 20;

/// A WebSocket on a thread of its own. For "wss" the chain and the host name are always verified, against the
/// system's authorities and those in `caFile` (empty for none). Throws when that file is unusable.
std::unique_ptr<SocketPlugin> MakeBeastSocket(const std::string& caFile);

}  // namespace kib
