#pragma once

#include <string_view>

namespace kib::standin {

class Player;
struct World;

/// The player owns the item from now on.
void GrantItem(World& world, const Player& player, std::string_view category, int index);

}  // namespace kib::standin
