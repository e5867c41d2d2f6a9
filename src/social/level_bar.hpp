#pragma once

#include "theme/element.hpp"

namespace kib {

class Label;

/// A track with the level written on it, for `LevelProgress::Paint`.
kit::Element LevelBar(Vec2 size, Ref<Node>& fill, Ref<Label>& text);

}  // namespace kib
