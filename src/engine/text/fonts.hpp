#pragma once

#include "engine/text/font.hpp"
#include "engine/text/text_style.hpp"

/// The installed fonts that the game uses, opened when first needed. A missing one throws.
namespace kib::Fonts {

/// The height of a capital, in multiples of the font size.
constexpr float kCapHeight = 0.72f;

/// Reads the system's font configuration, which takes a while. It may run on any thread, once, before the fonts are
/// first used, so that the time is spent while the program waits for something else.
void Prepare();

const Font& Text(FontWeight weight, bool italic);
const Font& Emoji();
const Font& Icons();
/// Any font that has the character, or none.
const Font* Fallback(char32_t character);

}  // namespace kib::Fonts
