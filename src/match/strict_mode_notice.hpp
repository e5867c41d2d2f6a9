#pragma once

#include <optional>
#include <string>

#include "model/qx_card_data.hpp"

namespace kib {

/// Tells the player that they may not draw while they can play, and names `playable` as an example.
std::string StrictModeNotice(const std::optional<QXCardData>& playable);

}  // namespace kib
