/*
 * Reads colours from hex digits or names, writes them as hex and blends them. Parse sends text
 * with a leading "#" to ParseDigits and looks up other text in the name table. Unknown names and
 * malformed digits give nothing.
 */
#include "base/color.hpp"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "base/math.hpp"

namespace kib {
namespace {

// Names must be in lower case here, since only the given text is matched in either case.
constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a}, {"cyan", 0x00ffff},
    {"gray", 0x808080},    {"green", 0x3ddc84},  {"grey", 0x808080},   {"lime", 0x00ff00},  {"lightblue", 0xadd8e6},
    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xffa500},
    {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0}, {"teal", 0x008080},  {"white", 0xffffff},
    {"yellow", 0xffff00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  // Alpha starts at 255, so 3 or 6 digits give an opaque colour.
  std::array<unsigned, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size() / width; ++i) {
    const char* first = digits.data() + i * width;
    // Parsing stops at the first character that is no hex digit, so an early end means bad input.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
    // Repeats the digit: 8 becomes 0x88, and f becomes 0xff.
    if (width == 1) channels[i] *= 0x11;
  }
  return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseDigits(text.substr(1));
  const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
  for (const auto& [name, rgb] : kNamed) {
    if (std::ranges::equal(text, name, sameLetter)) return Hex(rgb);
  }
  return std::nullopt;
}

std::string Color::ToHtml() const {
  // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128, or "80".
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Lerp(Color from, Color to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

}  // namespace kib
