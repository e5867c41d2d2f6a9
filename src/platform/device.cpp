/*
 * Passes an address on to Browse only if IsWebAddress accepts it, and otherwise just logs a
 * warning.
 */
#include "platform/device.hpp"

#include "base/log.hpp"
#include "platform/web_client.hpp"

namespace kib {

void Device::OpenAddress(const std::string& address) {
  if (IsWebAddress(address)) {
    Browse(address);
  } else {
    Log::Warning("Refused to open something that is not a web address");
  }
}

}  // namespace kib
