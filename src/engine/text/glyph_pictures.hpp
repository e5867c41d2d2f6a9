#pragma once

#include <string_view>

#include "platform/bitmap.hpp"

// The pixels of the sprites that come from fonts.
namespace kib {

/// These log an error for an emoji or a name that the font does not know.
Bitmap DrawEmoji(std::string_view emoji, int side);
Bitmap DrawIcon(std::string_view name, int side);

/// The width of a line of lettering, in multiples of its height.
float LetteringAspect(std::string_view text);
Bitmap DrawLettering(std::string_view text, int width, int height);

}  // namespace kib
