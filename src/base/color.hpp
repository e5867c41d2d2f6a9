#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kib {

/// Channels run from 0 to 1, and the alpha is not multiplied in. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

  /// Reads "#" with 3, 4, 6 or 8 hex digits, or a common colour name, in any case.
  static std::optional<Color> Parse(std::string_view text);
  /// "#RRGGBB", as rich text takes it.
  std::string ToHtml() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float fraction);

}  // namespace kib
