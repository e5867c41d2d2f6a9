#pragma once

#include <string_view>

#include "base/ordered_map.hpp"

namespace kib {

/// Below the web host's root.
inline constexpr char kPollPath[] = "/Helpers/polldata.php";

/// The web host's "[key]value" lines, in their order. Blank lines are skipped; any other line without a key, or with
/// one that came before, makes the whole text unreadable, and the result empty.
PropertyMap ReadPollData(std::string_view text);

}  // namespace kib
