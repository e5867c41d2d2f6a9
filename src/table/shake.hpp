#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

/// The jolt of a bomb: it dies down in about half a second and leaves the node at `rest`, which may move meanwhile.
Routine ShakeSideways(Ref<Node> node, std::function<Vec2()> rest);

}  // namespace kib
