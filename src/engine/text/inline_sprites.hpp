#pragma once

#include <functional>

#include "engine/render/sprite.hpp"

namespace kib {

/// Says what the tag `<sprite=N>` shows. A number for which `table` gives no sprite shows nothing.
void SetInlineSprites(std::function<Sprite(int index)> table);

Sprite InlineSprite(int index);

}  // namespace kib
