#pragma once

#include <string>
#include <string_view>

#include "base/geometry.hpp"

namespace kib {

/// Where the played cards lie, from the centre of the screen.
inline constexpr Vec2 kTableMiddle{0, 24};

/// The path of the template of the table that a lobby's "SceneBackground" names; the default one for any other name.
std::string TableBackgroundPath(std::string_view name);

}  // namespace kib
