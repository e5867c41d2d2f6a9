#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/font.hpp"
#include "engine/text/rich_text.hpp"

namespace kib {

/// An inline sprite's height, in multiples of the font size.
constexpr float kInlineSpriteHeight = 1.15f;

/// A glyph of a font, an inline sprite, or neither for a control character.
struct TextGlyph : Glyph {
  const Font* font = nullptr;
  Sprite sprite;
};

/// Finds a font for every character and shapes the text. The result holds for any scale of it.
std::vector<TextGlyph> ShapeText(std::span<const StyledCharacter> characters, const TextStyle& style);

}  // namespace kib
