#pragma once

#include <optional>
#include <string_view>

#include "media/canvas.hpp"

namespace kib::media {

/// The picture of a colour emoji. Throws if the font lacks it.
Canvas Emoji(std::u32string_view characters);

/// The flag of a country code in two lower-case letters, if there is such a country.
std::optional<Canvas> Flag(std::string_view code);

/// The game's name, large, to be drawn at a smaller size.
Canvas Logo(Color color);

}  // namespace kib::media
