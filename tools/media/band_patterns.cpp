/*
 * Paints patterns that are computed from each pixel's position, which is measured from the canvas
 * centre. Most turn the position into one running coordinate in pixels and let Band choose the
 * ink, so a pattern's look lies in how that coordinate bends. The rest layer discs, strokes or a
 * second field, where later paint covers earlier paint.
 */
#include <cmath>
#include <numbers>

#include "media/design.hpp"
#include "media/glyphs.hpp"

namespace kib::media {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The colour at a position in a run of bands that take the inks in turn, with smooth edges.
Color Band(const Design& design, float position, float width) {
  // The nearest border between two bands. At position 40 and width 19 it is border 2, at 38: two
  // pixels past it Coverage is 0 and ink 2 shows, while at position 37 it is 1 and ink 1 shows.
  // Negative borders work too, as Ink keeps only the low two bits.
  const int edge = std::lround(position / width);
  return Mix(design.Ink(edge), design.Ink(edge - 1), Coverage(position - edge * width));
}

// The distance to the nearest multiple of the period, at most half a period: 50 with a period of
// 78 gives 28.
float Zigzag(float position, float period) { return std::abs(std::remainder(position, period)); }

}  // namespace

void Stripes(Canvas& canvas, const Design& design) {
  // 0.64 is 1 / hypot(1, 1.2), which makes the slanted sum a true distance in pixels, so edges
  // stay one pixel soft. The 0.8 in Chevrons and the 0.707 in Plaid do the same for their slopes.
  canvas.Shade([&](float x, float y) { return Band(design, (x + y * 1.2f) * 0.64f, 19); });
}

void Chevrons(Canvas& canvas, const Design& design) {
  canvas.Shade([&](float x, float y) { return Band(design, (y + Zigzag(x, 78) * 0.75f) * 0.8f, 19); });
}

void Waves(Canvas& canvas, const Design& design) {
  canvas.Shade([&](float x, float y) { return Band(design, y + 8 * std::sin(x / 17 + y / 50), 29); });
}

void Plaid(Canvas& canvas, const Design& design) {
  canvas.Shade([&](float x, float y) {
    return Mix(Band(design, (x + y) * 0.707f, 22), Band(design, (y - x) * 0.707f, 22), 0.5f);
  });
}

void Rays(Canvas& canvas, const Design& design) {
  // The number of rays has to be a multiple of the four inks, or a seam would show where atan2
  // jumps from pi to -pi.
  constexpr float kRayAngle = 2 * kPi / 24;
  canvas.Shade([&](float x, float y) {
    // Angle and width are both scaled by the radius, which keeps the soft edge one pixel wide at
    // any distance. The added 1 keeps the width above 0 at the centre.
    const float radius = std::hypot(x, y) + 1;
    return Band(design, std::atan2(y, x) * radius, kRayAngle * radius);
  });
}

void Comic(Canvas& canvas, const Design& design) {
  constexpr float kDotSpacing = 10;
  Rays(canvas, design);
  canvas.Shade([&](float x, float y) {
    // The dots lie on a grid turned by 45 degrees and grow outwards: 110 pixels from the centre
    // their radius is 2.
    const float fromDot = std::hypot(Zigzag((x + y) * 0.707f, kDotSpacing), Zigzag((x - y) * 0.707f, kDotSpacing));
    return Color::Hex(design.palette.deep).WithAlpha(0.3f * Coverage(fromDot - std::hypot(x, y) / 55));
  });
}

void Rainbow(Canvas& canvas, const Design&) {
  constexpr std::uint32_t kColors[] = {0xf0485f, 0xff8f33, 0xffd23f, 0x3fc97a, 0x2fa8f0, 0x4f5fe0, 0x9a4fe0};
  const float height = canvas.Height();
  const float width = std::hypot(canvas.Width(), height) / 9;
  // The farthest corner is 1.05 * 9 = 9.45 widths from the discs' centre, so the first disc, of
  // 10, fills the canvas. The next ones have 9 - 1.15 = 7.85 widths, then 6.7, each leaving a band
  // of the one before.
  float radius = width * 10;
  for (const std::uint32_t color : kColors) {
    canvas.Stamp(Disc, {canvas.Width() * 0.55f, height * 0.55f, radius}, Color::Hex(color));
    radius = std::min(radius, width * 9) - width * 1.15f;
  }
}

void Blanket(Canvas& canvas, const Design& design) {
  constexpr float kRow = 62;
  canvas.Shade([&](float x, float y) {
    const int row = std::lround(y / kRow);
    // Runs from 0 in the middle of a row to 31 at its border, so the last two mixes draw lines
    // along the borders, over the diamonds.
    const float offRow = Zigzag(y, kRow);
    const float diamond = (Zigzag(x, 46) + offRow) * 0.707f;
    Color color = Mix(design.Ink(row), Color::Hex(design.palette.deep), Coverage(diamond - 15));
    color = Mix(color, design.Ink(row + 1), Coverage(diamond - 9));
    color = Mix(color, Color::Hex(design.palette.deep), Coverage(24 - offRow));
    return Mix(color, Color::Hex(0xfff4dc), Coverage(29 - offRow));
  });
}

void Brush(Canvas& canvas, const Design& design) {
  constexpr int kStrokes = 23;
  for (int stroke = 0; stroke < kStrokes; ++stroke) {
    const float middle = std::sin(stroke * 2.4f) * canvas.Width() * 0.45f;
    // As 23 is prime, the strokes take each of the 23 levels once, in the scattered order 0, 7,
    // 14, 21, 5 and so on.
    const float level = (stroke * 7 % kStrokes / (kStrokes - 1.0f) - 0.5f) * canvas.Height();
    canvas.Shade([&](float x, float y) {
      const float across = y - level + (x - middle) * 0.3f + 5 * std::sin(x / 45 + stroke);
      const float inside = Coverage(std::abs(across) - 19);
      if (inside == 0) return Color{}.WithAlpha(0);
      const float bristle = std::sin(across * 1.3f + stroke) + std::sin(across * 0.47f);
      const float wet = std::clamp((105 + bristle * 9 - std::abs(x - middle)) / 12, 0.0f, 1.0f);
      return design.Ink(stroke).WithAlpha(inside * wet * (0.85f + bristle * 0.05f));
    });
  }
}

void Marble(Canvas& canvas, const Design& design) {
  canvas.Shade([&](float x, float y) {
    const float swirl = 30 * std::sin(x / 47 + 1.6f * std::sin(y / 53)) + 16 * std::sin(y / 31 - x / 90);
    return Band(design, (y + x * 0.4f + swirl) * 0.6f, 12);
  });
}

void DayAndNight(Canvas& canvas, const Design& design) {
  Scatter(canvas, design);
  Canvas day = PaintField({kSky, Scatter, Cloud}, canvas.Width(), canvas.Height());
  for (int y = 0; y < day.Height(); ++y) {
    for (int x = 0; x < day.Width(); ++x) {
      // Negative above a slanted line through the centre, where Coverage lets the day hide the
      // night painted first.
      const float belowHorizon = y - day.Height() / 2.0f + (x - day.Width() / 2.0f) * 0.5f;
      canvas.Paint(x, y, day.At(x, y).WithAlpha(Coverage(belowHorizon)));
    }
  }
  canvas.Stamp(Disc, {-62, -124, 40}, Color::Hex(0xffe680).WithAlpha(0.5f));
  canvas.Stamp(Disc, {-62, -124, 30}, Color::Hex(0xffc93c));
  canvas.Draw(Emoji(U"🌙"), {62, 124, 38});
}

void Nested(Canvas& canvas, const Design& design) {
  constexpr float kScale = 80;
  // The shape is measured at radius 1, so its distance is scaled back to pixels before it is cut
  // into bands.
  canvas.Shade([&](float x, float y) { return Band(design, design.shape(x / kScale, y / kScale) * kScale, 17); });
}

}  // namespace kib::media
