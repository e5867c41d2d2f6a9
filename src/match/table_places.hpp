#pragma once

#include "theme/element.hpp"

namespace kib {

class GameScene;

/// The scene's positions of hands, with their blockers, and of bars. They are shared by all numbers of seats, and lie
/// so that no two of one layout meet.
kit::Element HandPlaces(GameScene& scene);
kit::Element BarPlaces(GameScene& scene);

}  // namespace kib
