#pragma once

#include <cstdint>

namespace kib {

enum class FontWeight : std::uint8_t { Regular, Bold, Black };
enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextStyle {
  float size = 30;
  FontWeight weight = FontWeight::Bold;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// Above 0, a text that does not fit shrinks, down to this size.
  float minSize = 0;
  /// What still does not fit is cut off with "…".
  bool ellipsis = false;
  /// Whether tags are obeyed, or shown like any other text.
  bool rich = true;
  /// Shows capitals, whatever was set.
  bool upperCase = false;
  /// From one line to the next, and added between letters, in multiples of the size.
  float lineHeight = 1.25f;
  float letterSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace kib
