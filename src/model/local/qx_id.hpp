#pragma once

#include <string>

namespace kib::QXID {

/// A new random GUID, "_" and the seconds since the program started. Not for secrets.
std::string Unique();

}  // namespace kib::QXID
