#pragma once

#include <string>
#include <string_view>

/// In a field that shows inline sprites, each "<sprite=N>" is edited as one private-use character.
namespace kib::SpriteCharacters {

std::string FromTags(std::string_view text);
std::string ToTags(std::u32string_view characters);
/// Rich text with one shown character for each of these; no other tag takes effect.
std::string ToRichText(std::u32string characters);

}  // namespace kib::SpriteCharacters
