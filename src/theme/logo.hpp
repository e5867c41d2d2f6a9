#pragma once

#include "theme/element.hpp"

namespace kib::kit {

/// The game's name in tilted yellow letters, in a box of this height and twice as wide.
Element Logo(float height = 220);

}  // namespace kib::kit
