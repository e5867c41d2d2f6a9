#pragma once

#include <memory>
#include <string>

#include "platform/web_client.hpp"

namespace kib {

/// HTTPS on a thread of its own. The chain and the host name are always verified, against the system's authorities
/// and those in `caFile` (empty for none).
std::unique_ptr<WebClient> MakeCurlWebClient(std::string caFile);

}  // namespace kib
