#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace kib {

/// A glyph as shaping places it, in multiples of the font size.
struct Glyph {
  std::uint32_t id = 0;
  /// The index of the first character that it shows.
  int character = 0;
  float advance = 0;
  Vec2 offset;
  bool rightToLeft = false;
};

/// One font file: it turns characters into glyphs, and glyphs into pixels.
class Font {
 public:
  /// Throws when the file is not a font.
  Font(FT_LibraryRec_* library, const std::string& path, int faceIndex);

  std::uint32_t Id() const { return id_; }
  bool Has(char32_t character) const;
  /// Its glyphs bring their own colours; those of other fonts are white.
  bool IsColored() const;

  /// The glyphs in reading order. Without `ligatures` a caret can stand between any two letters.
  std::vector<Glyph> Shape(std::u32string_view text, bool ligatures) const;
  /// `shift` moves the glyph to the right by a fraction of a pixel.
  PlacedBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift = 0) const;

 private:
  /// A colour glyph's picture in the one size that the font holds, with its corner there.
  struct DecodedPicture {
    std::uint32_t glyph = 0;
    PlacedBitmap placed;
  };

  /// The picture of a colour glyph, decoded anew only when it is not among the last few asked for.
  const PlacedBitmap* NativePicture(std::uint32_t glyph) const;
  PlacedBitmap ScaledPicture(std::uint32_t glyph, float pixelSize) const;

  std::uint32_t id_;
  std::shared_ptr<FT_FaceRec_> face_;
  std::shared_ptr<hb_font_t> shaper_;
  /// An emoji that grows in is drawn in many sizes, one after another; the newest last.
  mutable std::vector<DecodedPicture> pictures_;
};

}  // namespace kib
