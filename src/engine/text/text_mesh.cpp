/*
 * Turns the placed glyphs of a text into textured quads. Each glyph is looked up in the painter's
 * atlas by font, glyph, size and shift, and the lookup is handed a function that rasterises it.
 * Shadows go into the mesh before the letters, and sprites cast none.
 */
#include "engine/text/text_mesh.hpp"

#include "base/math.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/shadow.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/text_block.hpp"

namespace kib {
namespace {

// Rounding to quarter pixels lets letters of nearly the same size share one place in the atlas.
constexpr float kSizeStepsPerPixel = 4;
constexpr float kLargestGlyphPixels = 512;
/// Small letters are rasterised at several positions within a pixel, which keeps their spacing even.
constexpr int kShifts = 3;
constexpr float kLargestShiftedPixels = 40;
/// Filtering softens letters that do not lie on the pixels; finer ones make up for it.
constexpr float kOversampling = 1.25f;
/// In square units. A long text of huge letters, each in a size of its own, would otherwise flood the atlas.
constexpr float kMostInk = kMaxShownCharacters * 32 * 32;

// The glyph that crosses the limit is still included. Ink grows with the square of the size, so
// letters of size 64 use it up four times as fast as those of size 32.
std::span<const TextBlock::PlacedGlyph> WithinInkLimit(std::span<const TextBlock::PlacedGlyph> glyphs) {
  std::size_t count = 0;
  for (float ink = 0; count < glyphs.size() && ink < kMostInk; ++count) ink += glyphs[count].size * glyphs[count].size;
  return glyphs.first(count);
}

void AddGlyph(Mesh& mesh, const TextBlock::PlacedGlyph& placed, Vec2 offset, Color color, Tint tint, Painter& painter) {
  const Font& font = *placed.glyph->font;
  const Detail& detail = painter.GetDetail();
  const float wanted = placed.size * detail.pixelsPerUnit * (detail.exact ? 1 : kOversampling);
  const int sizeSteps = std::max(1, RoundToInt(std::min(wanted, kLargestGlyphPixels) * kSizeStepsPerPixel));
  // A wanted size of 18.3 pixels gives 73 steps and so 18.25. The divisor is a float, which keeps
  // the fraction.
  const float pixelSize = sizeSteps / kSizeStepsPerPixel;

  Vec2 pen = placed.pen + offset;
  // Stretches the quad back to the size asked for, whatever was rounded or capped above.
  float texelsPerUnit = pixelSize / placed.size;
  int shift = 0;
  if (detail.exact && wanted <= kLargestGlyphPixels) {
    texelsPerUnit = detail.pixelsPerUnit;
    const float shifts = wanted <= kLargestShiftedPixels && !font.IsColored() ? kShifts : 1;
    // At three shifts, a pen at 10.4 pixels rounds to 31 thirds, which is pixel 10 and shift 1.
    // Rounding down keeps the shift from 0 to 2 left of the origin too: -0.4 gives pixel -1 and
    // shift 2.
    const float steps = std::round(pen.x * texelsPerUnit * shifts);
    const float x = std::floor(steps / shifts);
    shift = RoundToInt(steps - x * shifts);
    pen = Vec2{x, std::round(pen.y * texelsPerUnit)} / texelsPerUnit;
  }

  const std::uint32_t id = placed.glyph->id;
  const AtlasRegion& region =
      painter.GetAtlas().Get({AtlasKey::Kind::Glyph, font.Id(), {static_cast<int>(id), sizeSteps, shift}},
                             [&] { return font.Rasterize(id, pixelSize, static_cast<float>(shift) / kShifts); });
  if (region.IsBlank()) return;
  const Vec2 min = pen + (region.corner - Vec2{0, region.size.y}) / texelsPerUnit;
  mesh.Add(region.QuadAt(Rect::Between(min, min + region.size / texelsPerUnit), color), {region.page, tint});
}

void AddSprite(Mesh& mesh, const TextBlock::PlacedGlyph& placed, Painter& painter) {
  const Sprite& sprite = placed.glyph->sprite;
  // The height follows the font size and the width keeps the sprite's proportions: at size 30, a
  // sprite of 64 by 32 becomes 69 by 34.5.
  const Vec2 size = sprite.Size() * (kInlineSpriteHeight * placed.size / sprite.Size().y);
  const Vec2 center = placed.pen + Vec2{placed.glyph->advance, Fonts::kCapHeight} * placed.size / 2;
  const AtlasRegion& region = painter.RegionOf(sprite, size, false);
  mesh.Add(region.QuadAt(Rect::Around(center, size)), {region.page, Tint::AlphaOnly});
}

}  // namespace

void BuildTextMesh(Mesh& mesh, const TextBlock& block, const Shadow& shadow, Painter& painter) {
  if (painter.GetDetail().exact) mesh.SnapToPixels();
  const auto glyphs = WithinInkLimit(block.PlacedGlyphs());
  // A pass of its own, so that no letter's shadow falls on the letter before it.
  if (shadow.color.a > 0) {
    for (const auto& placed : glyphs) {
      if (placed.glyph->font) AddGlyph(mesh, placed, shadow.offset, shadow.color, Tint::AlphaOnly, painter);
    }
  }
  for (const auto& placed : glyphs) {
    const Font* font = placed.glyph->font;
    const StyledCharacter& character = block.Characters()[placed.glyph->character];
    if (placed.glyph->sprite) AddSprite(mesh, placed, painter);
    if (!font) continue;
    const Color color = font->IsColored() ? Color{} : character.color.value_or(Color{});
    AddGlyph(mesh, placed, {}, color, font->IsColored() || character.color ? Tint::AlphaOnly : Tint::Full, painter);
  }
}

}  // namespace kib
