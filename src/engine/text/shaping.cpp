/*
 * Turns styled characters into glyphs with a font and an advance, in reading order. First every
 * character gets a font, or none if it is a control character or a sprite; then neighbours with
 * the same font and size are shaped together as a run. Lengths are multiples of the font size, and
 * each glyph keeps the index of its character in the whole text.
 */
#include "engine/text/shaping.hpp"

#include <utf8proc.h>

#include "engine/text/fonts.hpp"
#include "engine/text/inline_sprites.hpp"

namespace kib {
namespace {

constexpr char32_t kAsEmoji = U'\uFE0F';
constexpr char32_t kJoiner = U'\u200D';
constexpr float kTabWidth = 1;
constexpr float kInlineSpriteGap = 0.1f;

bool IsControl(char32_t code) { return utf8proc_category(code) == UTF8PROC_CATEGORY_CC; }

/// Marks, joiners and selectors belong to the character before them.
bool Attaches(char32_t code) {
  const auto category = utf8proc_category(code);
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME || category == UTF8PROC_CATEGORY_CF;
}

const Font& FontFor(const StyledCharacter& character, char32_t next, FontWeight weight) {
  // Bold goes one step up from Regular and to Black from any other weight.
  if (character.bold) weight = weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Black;
  const Font& text = Fonts::Text(weight, character.italic);
  // A following emoji selector overrules the text font even if that has the character, as with a
  // heart that exists in both.
  if (next != kAsEmoji && text.Has(character.code)) return text;
  if (Fonts::Emoji().Has(character.code)) return Fonts::Emoji();
  const Font* fallback = text.Has(character.code) ? nullptr : Fonts::Fallback(character.code);
  // When no font has the character, the text font is used and draws its sign for a missing glyph.
  return fallback ? *fallback : text;
}

std::vector<const Font*> ChooseFonts(std::span<const StyledCharacter> characters, FontWeight weight) {
  std::vector<const Font*> fonts(characters.size());
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const char32_t code = characters[i].code;
    if (characters[i].sprite || IsControl(code)) continue;
    const Font* before = i > 0 ? fonts[i - 1] : nullptr;
    // A mark stays with the font of its base, and what follows a joiner stays if that font has it.
    // Otherwise the run would split and a joined emoji would fall apart into its members.
    const bool attached = before && (Attaches(code) || (characters[i - 1].code == kJoiner && before->Has(code)));
    fonts[i] = attached ? before : &FontFor(characters[i], i + 1 < fonts.size() ? characters[i + 1].code : 0, weight);
  }
  return fonts;
}

TextGlyph WithoutFont(const StyledCharacter& character, int index) {
  TextGlyph glyph{{.character = index, .advance = character.code == '\t' ? kTabWidth : 0}};
  if (character.sprite) glyph.sprite = InlineSprite(*character.sprite);
  // A square sprite advances by its height plus the gap of 0.1. A number without a sprite keeps an
  // advance of 0 and shows nothing.
  if (glyph.sprite)
    glyph.advance = kInlineSpriteHeight * glyph.sprite.Size().x / glyph.sprite.Size().y + kInlineSpriteGap;
  return glyph;
}

}  // namespace

std::vector<TextGlyph> ShapeText(std::span<const StyledCharacter> characters, const TextStyle& style) {
  const auto fonts = ChooseFonts(characters, style.weight);
  const int count = std::ssize(characters);
  std::vector<TextGlyph> glyphs;
  glyphs.reserve(count);
  for (int start = 0; start < count;) {
    const Font* font = fonts[start];
    if (!font) {
      glyphs.push_back(WithoutFont(characters[start], start));
      ++start;
      continue;
    }
    std::u32string run;
    // Colour and alignment do not end a run; they can be looked up through the glyph's character.
    for (int i = start; i < count && fonts[i] == font && characters[i].size == characters[start].size; ++i) {
      run += characters[i].code;
    }
    // Colour fonts need ligatures to join emoji sequences; text goes without, so a caret fits
    // between any two letters.
    for (Glyph glyph : font->Shape(run, font->IsColored())) {
      // Shape counts from the start of the run: character 2 of a run that starts at 5 is character
      // 7.
      glyph.character += start;
      // Marks without an advance get no spacing, which would push the next letter away a second
      // time.
      if (glyph.advance > 0) glyph.advance += style.letterSpacing;
      glyphs.push_back({glyph, font});
    }
    // Moves on by characters, as shaping may return more or fewer glyphs than it was given.
    start += std::ssize(run);
  }
  return glyphs;
}

}  // namespace kib
