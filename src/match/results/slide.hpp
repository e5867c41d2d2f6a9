#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

/// Moves the node's anchored position up or down, at `speed` units a second.
Routine SlideVertically(Ref<Node> node, float from, float to, float speed);

/// The panel of a notice rests at 0, and is out of sight at `kHiddenY`.
namespace NoticeSlide {

inline constexpr float kHiddenY = 150;
inline constexpr float kSpeed = 250;

inline Routine In(Node& panel) { return SlideVertically(panel, kHiddenY, 0, kSpeed); }
inline Routine Out(Node& panel) { return SlideVertically(panel, 0, kHiddenY, kSpeed); }

}  // namespace NoticeSlide
}  // namespace kib
