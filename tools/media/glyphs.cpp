/*
 * Turns text into pictures: HarfBuzz joins characters into a glyph and FreeType draws it. Emoji
 * and Flag look up one glyph number, which ColorGlyph renders and copies into a Canvas, while Logo
 * sets single letters side by side and tints them. The fonts load on first use and then stay
 * loaded. Glyph 0 stands for "none" throughout, and Render turns it into an exception.
 */
#include "media/glyphs.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <hb-ft.h>

namespace kib::media {
namespace {

class Font {
 public:
  Font(const char* path, int pixels) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the checks below, so that the library is released even when they throw.
    library_.reset(library);
    if (FT_New_Face(library, path, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, pixels) != 0) {
      throw std::runtime_error(std::string("Cannot load the font ") + path);
    }
    face_ = face;
    shaper_.reset(hb_ft_font_create(face, nullptr));
  }

  unsigned GlyphOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

  /// The one glyph that the characters join into, or 0.
  unsigned Ligature(std::u32string_view characters) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<std::uint32_t> text(characters.begin(), characters.end());
    hb_buffer_add_utf32(buffer.get(), text.data(), text.size(), 0, text.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, codepoint holds a glyph index and no longer a character. More than one glyph
    // means that the font has no ligature for the sequence.
    return count == 1 ? glyphs->codepoint : 0;
  }

  /// Valid until the next call.
  const FT_GlyphSlotRec& Render(unsigned glyph) const {
    if (glyph == 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) {
      throw std::runtime_error(std::string("A glyph is missing from ") + face_->family_name);
    }
    return *face_->glyph;
  }

 private:
  // Declared before shaper_ and therefore destroyed after it. FT_Done_FreeType also frees the
  // face, which is why face_ is a plain pointer.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
  FT_Face face_ = nullptr;
  std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> shaper_{nullptr, hb_font_destroy};
};

const Font& EmojiFont() {
  constexpr int kOnlySize = 109;
  static const Font font(KIB_EMOJI_FONT, kOnlySize);
  return font;
}

Canvas ColorGlyph(unsigned glyph) {
  const FT_Bitmap& bitmap = EmojiFont().Render(glyph).bitmap;
  Canvas picture(bitmap.width, bitmap.rows);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The colours are premultiplied BGRA, so the bytes 64, 0, 128, 128 become red 1, green 0 and
      // blue 0.5 at half opacity. Testing alpha first avoids a division by zero.
      const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
      const float alpha = bgra[3];
      if (alpha > 0) picture.At(x, y) = {bgra[2] / alpha, bgra[1] / alpha, bgra[0] / alpha, alpha / 255};
    }
  }
  return picture;
}

unsigned FlagGlyph(std::string_view code) {
  constexpr char32_t kRegionalA = 0x1f1e6;
  // "de" lies 3 and 4 letters after "a", which gives 0x1f1e9 and 0x1f1ea. The code must hold at
  // least two lower-case letters.
  return EmojiFont().Ligature(std::u32string{kRegionalA + code[0] - 'a', kRegionalA + code[1] - 'a'});
}

}  // namespace

Canvas Emoji(std::u32string_view characters) { return ColorGlyph(EmojiFont().Ligature(characters)); }

std::optional<Canvas> Flag(std::string_view code) {
  // The font draws one and the same question mark for every code that is no country.
  const unsigned glyph = FlagGlyph(code);
  if (glyph == 0 || glyph == FlagGlyph("zz")) return std::nullopt;
  return ColorGlyph(glyph);
}

Canvas Logo(Color color) {
  constexpr int kSize = 96;
  constexpr std::u32string_view kName = U"KIB!";
  static const Font font(KIB_LOGO_FONT, kSize);
  // FreeType counts advances in 64ths of a pixel. Both passes below round in the same way, so the
  // pen ends exactly at the width.
  const auto advance = [](const FT_GlyphSlotRec& glyph) { return static_cast<int>(glyph.advance.x / 64); };

  int width = 0;
  for (const char32_t letter : kName) width += advance(font.Render(font.GlyphOf(letter)));
  Canvas logo(width, kSize);
  // Centres the first letter vertically: if it rises 70 pixels, the baseline is at 83, with 13
  // rows free above and below.
  const int baseline = (kSize + font.Render(font.GlyphOf(kName.front())).bitmap_top) / 2;
  int pen = 0;
  for (const char32_t letter : kName) {
    const FT_GlyphSlotRec& glyph = font.Render(font.GlyphOf(letter));
    for (unsigned y = 0; y < glyph.bitmap.rows; ++y) {
      for (unsigned x = 0; x < glyph.bitmap.width; ++x) {
        logo.Paint(pen + glyph.bitmap_left + x, baseline - glyph.bitmap_top + y,
                   color.WithAlpha(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] / 255.0f));
      }
    }
    pen += advance(glyph);
  }
  return logo;
}

}  // namespace kib::media
