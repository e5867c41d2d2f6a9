#pragma once

#include <string_view>

#include "media/canvas.hpp"
#include "media/palettes.hpp"

namespace kib::media {

struct Design;

/// Paints over the ground in the design's inks.
using Pattern = void (*)(Canvas& canvas, const Design& design);

/// The look of one card back or player bar.
struct Design {
  Palette palette;
  Pattern pattern;
  /// The figure of the patterns that repeat one.
  Shape shape = Disc;
  /// The emoji that has the place of honour, if any.
  std::u32string_view motif;
  /// Emoji strewn over the pattern.
  std::u32string_view sprinkles;
  /// Whether a cream line sets a card's hexagon off from the pattern.
  bool outlined = true;

  Color Ink(int number) const { return Color::Hex(palette.inks[number & 3]); }
};

/// Paints all of a design but its motif.
Canvas PaintField(const Design& design, int width, int height);

void Stripes(Canvas& canvas, const Design& design);
void Chevrons(Canvas& canvas, const Design& design);
void Waves(Canvas& canvas, const Design& design);
void Plaid(Canvas& canvas, const Design& design);
void Rays(Canvas& canvas, const Design& design);
void Comic(Canvas& canvas, const Design& design);
void Rainbow(Canvas& canvas, const Design& design);
void Blanket(Canvas& canvas, const Design& design);
void Brush(Canvas& canvas, const Design& design);
void Marble(Canvas& canvas, const Design& design);
void DayAndNight(Canvas& canvas, const Design& design);

/// Outlines of the shape, one inside the other.
void Nested(Canvas& canvas, const Design& design);
/// The shape in staggered rows, with room between.
void Polka(Canvas& canvas, const Design& design);
/// The shape edge to edge, in random inks.
void Tiles(Canvas& canvas, const Design& design);
/// The shape at random sizes and angles.
void Scatter(Canvas& canvas, const Design& design);
/// The shape large, overlapping and translucent.
void Drift(Canvas& canvas, const Design& design);
/// A mixture of simple shapes.
void Confetti(Canvas& canvas, const Design& design);
/// Falling flakes above white hills.
void Snowfall(Canvas& canvas, const Design& design);

}  // namespace kib::media
