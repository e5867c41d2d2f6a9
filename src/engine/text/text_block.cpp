/*
 * Breaks shaped glyphs into lines, shrinks or cuts them to suit a box, and gives each glyph its
 * pen position. Lines are broken at the full font size: to shrink a text, the box is divided by
 * the scale, which returns when the glyphs are placed. Arrange settles the scale, the lines, the
 * ellipsis and the places, in that order. The caret and hit tests read the lines it leaves behind
 * and need at least one, so Arrange must have run before them.
 */
#include "engine/text/text_block.hpp"

#include <algorithm>
#include <limits>

#include "base/text.hpp"
#include "engine/text/fonts.hpp"

namespace kib {
namespace {

/// A box that was sized to its text must hold it, whatever rounding did to the size on the way.
constexpr float kTolerance = 0.05f;
// Each step halves the range between the smallest and the full size. Six leave 1/64 of it, which
// is a quarter unit between 14 and 30.
constexpr int kShrinkSteps = 6;
constexpr char32_t kNoBreakSpace = U'\u00A0';

/// Chinese and Japanese may be broken anywhere.
bool IsIdeograph(char32_t code) { return code >= U'\u3040' && code <= U'\u9FFF'; }

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style)
    : style_(style), characters_(ParseRichText(text, style)), glyphs_(ShapeText(characters_, style)) {
  for (const Line& line : BreakLines(std::numeric_limits<float>::infinity())) {
    naturalWidth_ = std::max(naturalWidth_, line.width);
  }
}

bool TextBlock::IsSpace(int glyph) const { return IsWhiteSpace(CodeOf(glyph)) && CodeOf(glyph) != kNoBreakSpace; }

bool TextBlock::StartsCharacter(int glyph) const {
  return glyph == 0 || glyphs_[glyph].character != glyphs_[glyph - 1].character;
}

// The width ends at the last glyph that is not a space, so spaces at the end do not disturb the
// alignment. A line break lends its size only to a line that holds nothing else, and a line
// without glyphs takes the style's size, so that it still has a height.
TextBlock::Line TextBlock::MakeLine(int first, int end) const {
  Line line{first, end, 0, first == end ? style_.size : 0};
  float pen = 0;
  for (int i = first; i < end; ++i) {
    pen += AdvanceOf(i);
    if (!IsSpace(i)) line.width = pen;
    if (i == first || CodeOf(i) != '\n') line.fontSize = std::max(line.fontSize, SizeOf(i));
  }
  return line;
}

// Fills each line greedily and goes back to the last word start when it is full. With advances of
// 10 and a width of 35, "ab cd" reaches 40 at the "c", so the first line ends before it and the
// "c" is measured again for the second. A break needs i > first, so each line takes at least one
// glyph and the loop ends at any width.
std::vector<TextBlock::Line> TextBlock::BreakLines(float width) const {
  std::vector<Line> lines;
  const int count = std::ssize(glyphs_);
  int first = 0;
  int wordStart = 0;
  float pen = 0;
  for (int i = 0; i < count;) {
    const bool mayBreak = i > first && StartsCharacter(i) && !IsSpace(i);
    if (mayBreak && (IsSpace(i - 1) || CodeOf(i - 1) == '-' || IsIdeograph(CodeOf(i)))) wordStart = i;
    pen += AdvanceOf(i);
    const bool full = style_.wrap && mayBreak && pen > width + kTolerance;
    if (!full && CodeOf(i) != '\n') {
      ++i;
      continue;
    }
    const int end = !full ? i + 1 : wordStart > first ? wordStart : i;
    lines.push_back(MakeLine(first, end));
    lines.back().splitsWord = full && wordStart == first;
    i = first = wordStart = end;
    pen = 0;
  }
  // Adds what is left, even if that is nothing, after a final line break or for an empty text. So
  // there is always a line, which Fits relies on.
  lines.push_back(MakeLine(first, count));
  return lines;
}

float TextBlock::HeightOf(const std::vector<Line>& lines) const {
  float height = 0;
  for (const Line& line : lines) height += line.fontSize * style_.lineHeight;
  return height;
}

float TextBlock::HeightAt(float width) {
  if (!lastMeasure_ || lastMeasure_->x != width) lastMeasure_ = {width, HeightOf(BreakLines(width))};
  return lastMeasure_->y;
}

bool TextBlock::Fits(const std::vector<Line>& lines, Vec2 size) const {
  // The empty space above the first line and below the last may stick out.
  const float leading = std::max(0.0f, style_.lineHeight - 1) * (lines.front().fontSize + lines.back().fontSize) / 2;
  // Two lines of size 30 at a line height of 1.25 are 75 high, but 7.5 of that is leading, so a
  // height of 67.5 holds them.
  return HeightOf(lines) - leading <= size.y + kTolerance &&
         std::ranges::all_of(lines, [&](const Line& line) { return line.width <= size.x + kTolerance; });
}

float TextBlock::FittingScale(Vec2 size) const {
  const auto fitsAt = [&](float scale) {
    const auto lines = BreakLines(size.x / scale);
    return Fits(lines, size / scale) && std::ranges::none_of(lines, &Line::splitsWord);
  };
  if (style_.minSize <= 0 || style_.minSize >= style_.size || fitsAt(1)) return 1;

  // The smallest scale is taken untried, as the answer if nothing larger fits; Arrange then cuts
  // the text off or reports the overflow. The other end has always failed the test.
  float fitting = style_.minSize / style_.size;
  float tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (fitsAt(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void TextBlock::CutOff(Vec2 size) {
  const StyledCharacter dots{.code = U'…', .size = style_.size, .italic = style_.italic};
  ellipsis_ = ShapeText({&dots, 1}, style_).front();

  float bottom = lines_[0].fontSize * style_.lineHeight;
  std::size_t kept = 1;
  for (; kept < lines_.size(); ++kept) {
    bottom += lines_[kept].fontSize * style_.lineHeight;
    if (bottom > size.y + kTolerance) break;
  }
  lines_[kept - 1].endsInEllipsis = kept < lines_.size();
  lines_.resize(kept);

  for (Line& line : lines_) {
    if (!line.endsInEllipsis && line.width <= size.x + kTolerance) continue;
    const float dotsWidth = ellipsis_.advance * line.fontSize;
    int end = line.first;
    float pen = 0;
    // Stops while there is still room for the dots, and ends after a visible glyph, so that no
    // space comes before them. If nothing fits, the dots stand alone.
    for (int i = line.first; i < line.end && (pen += AdvanceOf(i)) + dotsWidth <= size.x; ++i) {
      if (!IsSpace(i)) end = i + 1;
    }
    line.width = MakeLine(line.first, end).width + dotsWidth;
    line.end = end;
    line.endsInEllipsis = true;
  }
}

void TextBlock::Arrange(const Rect& box) {
  if (box_ == box) return;
  box_ = box;
  scale_ = FittingScale(box.Size());
  const Vec2 room = box.Size() / scale_;
  lines_ = BreakLines(room.x);
  if (style_.ellipsis && !glyphs_.empty() && !Fits(lines_, room)) CutOff(room);
  overflows_ = !glyphs_.empty() && !Fits(lines_, room);

  // Both kinds of alignment list their start, middle and end in order.
  const auto share = [](auto align) { return static_cast<int>(align) / 2.0f; };
  float top = box.Max().y - (box.height - HeightOf(lines_) * scale_) * share(style_.verticalAlign);
  placed_.clear();
  for (Line& line : lines_) {
    const auto tagged = line.first < line.end ? characters_[CharacterAt(line.first)].align : std::nullopt;
    const Vec2 size = Vec2{line.width, line.fontSize * style_.lineHeight} * scale_;
    top -= size.y;
    line.rect = {box.x + (box.width - size.x) * share(tagged.value_or(style_.align)), top, size.x, size.y};
    PlaceLine(line);
  }
}

void TextBlock::PlaceLine(const Line& line) {
  const std::size_t start = placed_.size();
  // These pointers lead into glyphs_, which does not change after construction, and below to
  // ellipsis_. Copying the block is forbidden, as the copies would point into the original.
  for (int i = line.first; i < line.end; ++i) placed_.push_back({&glyphs_[i], {}, SizeOf(i) * scale_});
  if (line.endsInEllipsis) {
    // The dots take the place of the last glyph kept, and with it the colour of that character.
    ellipsis_.character = CharacterAt(std::max(line.end - 1, 0));
    placed_.push_back({&ellipsis_, {}, line.fontSize * scale_});
  }
  // Taken only after the last push_back, which may move the storage.
  const std::span placed = std::span(placed_).subspan(start);

  for (std::size_t first = 0; first < placed.size(); ++first) {
    if (!placed[first].glyph->rightToLeft) continue;
    std::size_t last = first;
    // A run reaches over spaces between right-to-left glyphs, but ends at the last such glyph, so
    // spaces after it stay where they are. The dots lie outside the bound and are not reversed.
    for (std::size_t i = first; std::cmp_less(i, line.end - line.first); ++i) {
      if (placed[i].glyph->rightToLeft) {
        last = i;
      } else if (!IsSpace(line.first + i)) {
        break;
      }
    }
    std::ranges::reverse(placed.subspan(first, last - first + 1));
    first = last;
  }

  Vec2 pen{line.rect.x, line.rect.Center().y - Fonts::kCapHeight * line.fontSize * scale_ / 2};
  for (PlacedGlyph& glyph : placed) {
    glyph.pen = pen + glyph.glyph->offset * glyph.size;
    pen.x += glyph.glyph->advance * glyph.size;
  }
}

int TextBlock::CharacterAt(int glyph) const {
  return glyph < std::ssize(glyphs_) ? glyphs_[glyph].character : static_cast<int>(characters_.size());
}

float TextBlock::CaretX(const Line& line, int index) const {
  float x = line.rect.x;
  for (int i = line.first; i < line.end && glyphs_[i].character < index; ++i) x += AdvanceOf(i) * scale_;
  return x;
}

Rect TextBlock::CaretRect(int index) const {
  // An index at the end of a line belongs to the start of the next. The index after the last
  // character is found in no line and falls to the last one.
  const auto found = std::ranges::find_if(lines_, [&](const Line& line) { return index < CharacterAt(line.end); });
  const Line& line = found == lines_.end() ? lines_.back() : *found;
  return {CaretX(line, index), line.rect.y, 0, line.rect.height};
}

int TextBlock::IndexAt(Vec2 point) const {
  const auto found = std::ranges::find_if(lines_, [&](const Line& line) { return point.y >= line.rect.y; });
  const Line& line = found == lines_.end() ? lines_.back() : *found;
  // The place after a line's last character is the start of the next line.
  const int end = &line == &lines_.back() ? line.end : std::max(line.first, line.end - 1);
  float x = line.rect.x;
  for (int i = line.first; i < end; ++i) {
    const float advance = AdvanceOf(i) * scale_;
    // The left half of a character gives the index before it, the right half the one after: with
    // an advance of 10, 4 gives the first and 6 the second.
    if (StartsCharacter(i) && point.x < x + advance / 2) return CharacterAt(i);
    x += advance;
  }
  return CharacterAt(end);
}

std::vector<Rect> TextBlock::SelectionRects(int from, int to) const {
  if (from > to) std::swap(from, to);
  std::vector<Rect> rects;
  for (const Line& line : lines_) {
    const float left = CaretX(line, from);
    const float right = CaretX(line, to);
    // On a line outside the selection both carets stop at the same edge, so it adds nothing.
    if (right > left) rects.push_back({left, line.rect.y, right - left, line.rect.height});
  }
  return rects;
}

}  // namespace kib
