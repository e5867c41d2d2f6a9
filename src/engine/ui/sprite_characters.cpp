/*
 * Converts between sprite tags and single characters, where sprite N is kFirst + N: "<sprite=7>"
 * becomes U+F0007 and back.
 */
#include "engine/ui/sprite_characters.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace kib::SpriteCharacters {
namespace {

constexpr char32_t kFirst = 0xF0000;
constexpr char32_t kCount = 100;

std::string Tag(char32_t sprite) { return "<sprite=" + std::to_string(static_cast<int>(sprite)) + ">"; }

}  // namespace

std::string FromTags(std::string_view text) {
  std::string packed(text);
  // Stops early once no tag is left. A tag numbered kCount or higher stays as plain text.
  for (char32_t sprite = 0; sprite < kCount && Contains(packed, "<sprite="); ++sprite) {
    packed = Replace(packed, Tag(sprite), FromUtf32(std::u32string(1, kFirst + sprite)));
  }
  return packed;
}

std::string ToTags(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    if (character >= kFirst && character < kFirst + kCount) {
      text += Tag(character - kFirst);
    } else {
      AppendCharacter(text, character);
    }
  }
  return text;
}

std::string ToRichText(std::u32string characters) {
  // This must come before ToTags, or the brackets of the sprite tags would be replaced too.
  std::ranges::replace(characters, U'<', U'‹');
  return ToTags(characters);
}

}  // namespace kib::SpriteCharacters
