/*
 * Paints the field of a design: a gradient from top to bottom, then the pattern, then any
 * sprinkles. The patterns here set figures on a staggered grid, and most vary them with Dice. As
 * its seed comes from the palette, a design looks the same on every run, but one throw more or
 * less changes all figures after it.
 */
#include "media/design.hpp"

#include <cmath>
#include <random>

#include "media/glyphs.hpp"

namespace kib::media {
namespace {

/// Chance that comes out the same in every build, and differently for each palette.
class Dice {
 public:
  explicit Dice(const Design& design) : engine_(design.palette.top) {}

  // The sequence of minstd_rand is fixed by the standard, whereas the library's distributions may
  // differ between implementations, hence the plain remainder. The limit must not be 0.
  int Below(int limit) { return engine_() % limit; }
  float Between(float low, float high) { return std::lerp(low, high, Below(1000) / 1000.0f); }

 private:
  std::minstd_rand engine_;
};

/// Calls `visit(x, y, number)` on staggered rows that cover the canvas. Neighbours' numbers differ in their last two
/// bits.
void ForEachCell(const Canvas& canvas, float spacing, auto visit) {
  // The height of an equilateral triangle of side 1. With odd rows shifted by half a cell, the six
  // neighbours of a point are all equally far away.
  const float rowHeight = spacing * 0.866f;
  const int rows = canvas.Height() / rowHeight / 2 + 1;
  const int columns = canvas.Width() / spacing / 2 + 1;
  for (int row = -rows; row <= rows; ++row) {
    // The extra column on the left fills the gap that the shift leaves in odd rows.
    for (int column = -columns - 1; column <= columns; ++column) {
      // Cell 0 of row 0 gets 0, its neighbours to the left and right 3 and 1, the two below 1 and
      // 2, and the two above 2 and 3.
      visit((column + (row & 1) / 2.0f) * spacing, row * rowHeight, (column + (row & 1) * 2 + (row & 2) / 2) & 3);
    }
  }
}

void Strew(Canvas& canvas, const Design& design, std::initializer_list<Shape> shapes) {
  Dice dice(design);
  ForEachCell(canvas, 52, [&](float x, float y, int number) {
    const Shape shape = shapes.begin()[dice.Below(shapes.size())];
    // A braced list is evaluated from left to right, so the throws keep their order.
    const Pose pose{x + dice.Between(-7, 7), y + dice.Between(-7, 7), dice.Between(11, 21), dice.Between(-0.6f, 0.6f)};
    canvas.Stamp(shape, {pose.x, pose.y, pose.radius, shape == Cloud ? 0 : pose.angle}, design.Ink(number));
    // The middle of the triangle between three figures: half the spacing across and a third of a
    // row down.
    canvas.Stamp(Disc, {x + 26, y + 15, dice.Between(1.2f, 2.8f)}, design.Ink(number + 1).WithAlpha(0.7f));
  });
}

void Sprinkle(Canvas& canvas, const Design& design) {
  std::vector<Canvas> pictures;
  // One picture for each code point, so an emoji joined from several would fall apart here.
  for (const char32_t& emoji : design.sprinkles) pictures.push_back(Emoji({&emoji, 1}));
  Dice dice(design);
  std::size_t count = 0;
  ForEachCell(canvas, 78, [&](float x, float y, int) {
    canvas.Draw(pictures[count++ % pictures.size()], {x, y, 26, dice.Between(-0.4f, 0.4f)});
  });
}

}  // namespace

Canvas PaintField(const Design& design, int width, int height) {
  Canvas canvas(width, height);
  canvas.Shade([&](float, float y) {
    return Mix(Color::Hex(design.palette.top), Color::Hex(design.palette.bottom), y / height + 0.5f);
  });
  design.pattern(canvas, design);
  // Sprinkle divides by the number of pictures, so it must not run without any.
  if (!design.sprinkles.empty()) Sprinkle(canvas, design);
  return canvas;
}

void Polka(Canvas& canvas, const Design& design) {
  ForEachCell(canvas, 39,
              [&](float x, float y, int number) { canvas.Stamp(design.shape, {x, y, 12}, design.Ink(number)); });
}

void Tiles(Canvas& canvas, const Design& design) {
  const float radius = design.shape == Square ? 19.5f : 23;
  Dice dice(design);
  ForEachCell(canvas, 44, [&](float x, float y, int number) {
    canvas.Stamp(design.shape, {x, y, radius}, design.Ink(number).WithAlpha(dice.Between(0.65f, 1)));
  });
}

void Scatter(Canvas& canvas, const Design& design) { Strew(canvas, design, {design.shape}); }

void Confetti(Canvas& canvas, const Design& design) { Strew(canvas, design, {Triangle, Ring, Square, Star, Diamond}); }

void Drift(Canvas& canvas, const Design& design) {
  Dice dice(design);
  // Fainter under sprinkles, so that the emoji stand out.
  const float opacity = design.sprinkles.empty() ? 0.78f : 0.16f;
  ForEachCell(canvas, 66, [&](float x, float y, int number) {
    const Pose pose{x + dice.Between(-16, 16), y + dice.Between(-16, 16), dice.Between(22, 48), dice.Between(0, 6)};
    canvas.Stamp(design.shape, pose, design.Ink(number).WithAlpha(opacity));
  });
}

void Snowfall(Canvas& canvas, const Design& design) {
  Strew(canvas, design, {Snowflake});
  const auto hill = [&](float level, float phase, std::uint32_t color) {
    canvas.Shade([&](float x, float y) {
      return Color::Hex(color).WithAlpha(Coverage(canvas.Height() * level + 10 * std::sin(x / 48 + phase) - y));
    });
  };
  // The nearer hill starts lower and has to be painted second, over this one.
  hill(0.3f, 0, 0xbfdcf7);
  hill(0.37f, 2.5f, 0xeaf5ff);
}

}  // namespace kib::media
