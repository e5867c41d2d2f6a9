#pragma once

#include "base/ordered_map.hpp"

namespace kib::standin {

class Player;
struct World;

/// Keeps the rules as the player's "last" preset, unless they are the defaults.
void RememberRules(World& world, const Player& player, const PropertyMap& rules);

}  // namespace kib::standin
