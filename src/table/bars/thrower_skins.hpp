#pragma once

#include <vector>

#include "base/color.hpp"
#include "engine/render/sprite.hpp"

/// What can be thrown at a player, by the index of its shop item.
namespace kib::ThrowerSkins {

std::vector<Sprite> Sprites();
std::vector<Color> SplashColors();

}  // namespace kib::ThrowerSkins
