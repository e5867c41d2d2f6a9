#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/shaping.hpp"

namespace kib {

/// A text that is shaped once, and can then be measured and arranged in boxes of any size.
class TextBlock {
 public:
  struct PlacedGlyph {
    const TextGlyph* glyph = nullptr;
    /// On the baseline.
    Vec2 pen;
    float size = 0;
  };

  TextBlock(std::string_view text, const TextStyle& style);
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  const std::vector<StyledCharacter>& Characters() const { return characters_; }
  float NaturalWidth() const { return naturalWidth_; }
  float HeightAt(float width);

  /// Everything below tells of the last arrangement, in the space of its box.
  void Arrange(const Rect& box);
  const std::vector<PlacedGlyph>& PlacedGlyphs() const { return placed_; }
  bool Overflows() const { return overflows_; }
  int LineCount() const { return std::ssize(lines_); }

  Rect CaretRect(int index) const;
  int IndexAt(Vec2 point) const;
  std::vector<Rect> SelectionRects(int from, int to) const;

 private:
  struct Line {
    /// Its glyphs, with the spaces and the line break at its end.
    int first = 0;
    int end = 0;
    /// Without those spaces.
    float width = 0;
    float fontSize = 0;
    bool splitsWord = false;
    bool endsInEllipsis = false;
    Rect rect;
  };

  char32_t CodeOf(int glyph) const { return characters_[glyphs_[glyph].character].code; }
  float SizeOf(int glyph) const { return characters_[glyphs_[glyph].character].size; }
  float AdvanceOf(int glyph) const { return glyphs_[glyph].advance * SizeOf(glyph); }
  bool IsSpace(int glyph) const;
  bool StartsCharacter(int glyph) const;
  int CharacterAt(int glyph) const;

  Line MakeLine(int first, int end) const;
  std::vector<Line> BreakLines(float width) const;
  float HeightOf(const std::vector<Line>& lines) const;
  bool Fits(const std::vector<Line>& lines, Vec2 size) const;
  float FittingScale(Vec2 size) const;
  void CutOff(Vec2 size);
  void PlaceLine(const Line& line);
  float CaretX(const Line& line, int index) const;

  TextStyle style_;
  std::vector<StyledCharacter> characters_;
  std::vector<TextGlyph> glyphs_;
  TextGlyph ellipsis_;
  float naturalWidth_ = 0;
  std::optional<Vec2> lastMeasure_;

  std::optional<Rect> box_;
  float scale_ = 1;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> placed_;
  bool overflows_ = false;
};

}  // namespace kib
