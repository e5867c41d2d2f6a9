/*
 * Opens one font file twice, with FreeType for pixels and with HarfBuzz for shaping. Shape turns
 * text into glyph ids and advances in multiples of the font size; Rasterize then draws one id at a
 * pixel size. Colour fonts take a separate path: their stored picture is decoded, kept for a while
 * and resized. Drawing changes the size and glyph slot of the shared FreeType face, so one call's
 * result is copied out before the next.
 */
#include "engine/text/font.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "base/math.hpp"

namespace kib {
namespace {

constexpr float kFixedPointOne = 64;
// With this scale an advance of 2048 units comes out of Shape as 0.5 of the font size.
constexpr int kShapingUnitsPerEm = 4096;

// FreeType's BGRA colours are already multiplied by alpha, so dividing undoes that: a blue of 64
// at alpha 128 becomes 0.5. Fully transparent pixels return first, which avoids dividing by zero.
Pixel FromWeightedBgra(const unsigned char* bytes) {
  if (bytes[3] == 0) return {};
  const float alpha = bytes[3];
  return Pixel::From({bytes[2] / alpha, bytes[1] / alpha, bytes[0] / alpha, alpha / 255});
}

Bitmap ToBitmap(const FT_Bitmap& source) {
  const bool colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
  // Other pixel modes give an empty bitmap. Grey coverage becomes the alpha of a white pixel, so a
  // colour can be applied later.
  if (!colored && source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
  Bitmap bitmap(source.width, source.rows);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Rows are `pitch` bytes apart, which can be more than the width because of padding.
      const unsigned char* row = source.buffer + y * source.pitch;
      bitmap.At(x, y) = colored ? FromWeightedBgra(row + 4 * x) : Pixel{255, 255, 255, row[x]};
    }
  }
  return bitmap;
}

// From the pen position on the baseline to the picture's top left corner, in pixels, with y
// pointing up.
Vec2 CornerOf(FT_GlyphSlot slot) {
  return {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
}

/// How many colour glyphs' pictures are kept decoded.
constexpr std::size_t kKeptPictures = 8;

}  // namespace

Font::Font(FT_Library library, const std::string& path, int faceIndex) {
  static std::uint32_t fonts = 0;
  id_ = ++fonts;

  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), faceIndex, &face)) {
    throw std::runtime_error(fmt::format("Cannot read the font {}", path));
  }
  face_ = {face, FT_Done_Face};

  const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
  // HarfBuzz objects hold references to what they are made from, so `file` and `tables` may be
  // released here while the shaper lives on.
  const std::shared_ptr<hb_face_t> tables(hb_face_create(file.get(), faceIndex), hb_face_destroy);
  shaper_ = {hb_font_create(tables.get()), hb_font_destroy};
  hb_font_set_scale(shaper_.get(), kShapingUnitsPerEm, kShapingUnitsPerEm);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face_.get(), character) != 0; }

// Fixed sizes are required too, because ScaledPicture reads the first of them.
bool Font::IsColored() const { return FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_); }

std::vector<Glyph> Font::Shape(std::u32string_view text, bool ligatures) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), 0, text.size());
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  const hb_feature_t feature{HB_TAG('l', 'i', 'g', 'a'), ligatures, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(shaper_.get(), buffer, &feature, 1);
  const bool rightToLeft = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
  // HarfBuzz returns right-to-left runs in visual order, from the left; reversing them restores
  // reading order.
  if (rightToLeft) hb_buffer_reverse(buffer);

  std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  constexpr float kEm = kShapingUnitsPerEm;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i] = {infos[i].codepoint,
                 static_cast<int>(infos[i].cluster),
                 positions[i].x_advance / kEm,
                 {positions[i].x_offset / kEm, positions[i].y_offset / kEm},
                 rightToLeft};
  }
  return glyphs;
}

// The result points into `pictures_` and holds only until the next call, which may reorder or
// erase entries. Null means that the glyph did not load; such a failure is not kept.
const PlacedBitmap* Font::NativePicture(std::uint32_t glyph) const {
  const auto kept = std::ranges::find(pictures_, glyph, &DecodedPicture::glyph);
  if (kept != pictures_.end()) {
    // Moves the hit to the back, so the front entry is the one unused for longest and the one to
    // drop when the list is full.
    std::rotate(kept, kept + 1, pictures_.end());
    return &pictures_.back().placed;
  }
  FT_Face face = face_.get();
  if (FT_Select_Size(face, 0) || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) return nullptr;
  if (pictures_.size() == kKeptPictures) pictures_.erase(pictures_.begin());
  pictures_.push_back({glyph, {ToBitmap(face->glyph->bitmap), CornerOf(face->glyph)}});
  return &pictures_.back().placed;
}

/// Colour fonts hold pictures of one size.
PlacedBitmap Font::ScaledPicture(std::uint32_t glyph, float pixelSize) const {
  const PlacedBitmap* native = NativePicture(glyph);
  if (!native) return {};
  // y_ppem counts 64ths of a pixel, hence the factor: at 109 × 64 = 6976, a pixel size of 54.5
  // gives a scale of 0.5.
  const float scale = pixelSize * kFixedPointOne / face_->available_sizes[0].y_ppem;
  const Bitmap& full = native->bitmap;
  const Vec2 corner = native->corner * scale;
  return {full.Resized(RoundToInt(full.Width() * scale), RoundToInt(full.Height() * scale)),
          {std::round(corner.x), std::round(corner.y)}};
}

PlacedBitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift) const {
  if (IsColored()) return ScaledPicture(glyph, pixelSize);
  FT_Face face = face_.get();

  // The face is shared by all sizes, so the size is set on each call. A resolution of 0 means 72
  // dpi, where a point is a pixel. Without hinting the outline keeps its true proportions,
  // matching the advances from Shape.
  if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * kFixedPointOne), 0, 0) ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  // The outline must move before it is rendered; a shift of 0.25 is 16 of its 64ths.
  FT_Outline_Translate(&face->glyph->outline, RoundToInt(shift * kFixedPointOne), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
  return {ToBitmap(face->glyph->bitmap), CornerOf(face->glyph)};
}

}  // namespace kib
