#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "engine/text/text_style.hpp"

namespace kib {

/// Players write some of the texts, so what a text can ask for is limited.
constexpr int kMaxShownCharacters = 20000;
constexpr float kMinTagSize = 4;
constexpr float kMaxTagSize = 200;

/// One character of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  /// The number of the inline sprite that it stands for.
  std::optional<int> sprite;
  std::optional<Color> color;
  std::optional<TextAlign> align;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

/// Obeys the tags `color`, `size`, `b`, `i`, `align` and `sprite`, in any case, and reads "<<>" as "<". Anything else
/// in angle brackets is ordinary text, a tag that is not closed lasts to the end, and a closing tag too many is
/// dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style);

/// The text written so that it shows as it stands, tags and all.
std::string EscapeTags(std::string_view text);

/// The characters without the inline sprites.
std::string ToPlainText(const std::vector<StyledCharacter>& characters);

}  // namespace kib
