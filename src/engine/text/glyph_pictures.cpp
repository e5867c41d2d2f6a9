/*
 * Draws emoji, icons and short lettering into bitmaps of a requested size. Emoji and icons are
 * shaped to a single glyph and blended into a transparent square; lettering is laid out by a
 * TextBlock and drawn glyph by glyph. Glyph positions have y pointing up, bitmaps count rows from
 * the top, hence the subtractions from the height.
 */
#include "engine/text/glyph_pictures.hpp"

#include "base/log.hpp"
#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/text_block.hpp"

namespace kib {
namespace {

/// The height of an emoji's picture, in multiples of the font size.
constexpr float kEmojiHeight = 128.0f / 109;
// At size 1, lengths measured with this style are multiples of the font size.
constexpr TextStyle kLettering{
    .size = 1, .weight = FontWeight::Black, .align = TextAlign::Center, .wrap = false, .lineHeight = 1.2f};
constexpr float kLetteringMargin = 0.1f;

std::optional<PlacedBitmap> DrawOnlyGlyph(const Font& font, std::string_view text, float pixelSize) {
  // Ligatures must be on, since they turn an icon's name or an emoji sequence into one glyph.
  // Glyphs without an advance are ignored, and id 0 is the font's sign for a missing character.
  auto glyphs = font.Shape(ToUtf32(text), true);
  std::erase_if(glyphs, [](const Glyph& glyph) { return glyph.advance == 0; });
  if (glyphs.size() == 1 && glyphs[0].id != 0) return font.Rasterize(glyphs[0].id, pixelSize);
  Log::Error("There is no emoji or icon \"{}\"", text);
  return std::nullopt;
}

}  // namespace

Bitmap DrawEmoji(std::string_view emoji, int side) {
  Bitmap square(side, side);
  // Chooses the font size whose picture fills the square: a side of 128 gives 109.
  if (const auto glyph = DrawOnlyGlyph(Fonts::Emoji(), emoji, side / kEmojiHeight)) {
    square.Blend(glyph->bitmap, (side - glyph->bitmap.Width()) / 2, (side - glyph->bitmap.Height()) / 2);
  }
  return square;
}

Bitmap DrawIcon(std::string_view name, int side) {
  Bitmap square(side, side);
  if (const auto glyph = DrawOnlyGlyph(Fonts::Icons(), name, side)) {
    // The baseline is the bottom edge: with a side of 24 and a corner 21 above it, the picture
    // starts at row 3.
    square.Blend(glyph->bitmap, RoundToInt(glyph->corner.x), side - RoundToInt(glyph->corner.y));
  }
  return square;
}

float LetteringAspect(std::string_view text) {
  // A natural width of 4.7 plus the margin is 4.8 font sizes, or 4 line heights of 1.2.
  return (TextBlock(text, kLettering).NaturalWidth() + kLetteringMargin) / kLettering.lineHeight;
}

Bitmap DrawLettering(std::string_view text, int width, int height) {
  TextStyle style = kLettering;
  style.size = height / style.lineHeight;
  TextBlock block(text, style);
  block.Arrange({0, 0, static_cast<float>(width), static_cast<float>(height)});

  Bitmap bitmap(width, height);
  for (const auto& [glyph, pen, size] : block.PlacedGlyphs()) {
    // Tabs, control characters and inline sprites have no font and are not drawn here.
    if (!glyph->font) continue;
    // Blend takes whole pixels, so a pen at 10.75 is drawn from 10 with the glyph shifted by 0.75.
    const float left = std::floor(pen.x);
    const auto [pixels, corner] = glyph->font->Rasterize(glyph->id, size, pen.x - left);
    bitmap.Blend(pixels, RoundToInt(left + corner.x), height - RoundToInt(pen.y + corner.y));
  }
  return bitmap;
}

}  // namespace kib
