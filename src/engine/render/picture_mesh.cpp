/*
 * Builds a picture from back to front: shadow, body, band of light, highlight and outline.
 * BuildPictureMesh first settles the rectangles that the layers share, then makes each layer as a
 * Patch, cuts it to the fill where that applies, shades it and adds it to the mesh. The helpers
 * work in the node's space, where y goes up, and express cuts and gradients alike as a direction
 * and a distance along it.
 */
#include "engine/render/picture_mesh.hpp"

#include "base/math.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/picture_style.hpp"
#include "engine/render/rounded_shape.hpp"

namespace kib {
namespace {

constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};
constexpr float kRadialCellPixels = 32;
// Points across the band, to the right and downwards, and is about one unit long.
constexpr Vec2 kShineDirection{0.87f, -0.5f};
// A fraction of the rectangle's extent along the shine's direction.
constexpr float kShineHalfWidth = 0.2f;
constexpr float kShineStrength = 0.4f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

bool IsRadial(FillDirection direction) {
  return direction == FillDirection::Clockwise || direction == FillDirection::CounterClockwise;
}

// Moves the edge where the fill ends and keeps the one where it starts: at 0.3 of a width of 100,
// Leftwards moves x by 70 and leaves a width of 30. A radial direction matches no test and gives
// the whole rectangle, as KeepSector does that cut.
Rect FilledPart(Rect rect, FillDirection direction, float amount) {
  const Vec2 missing = rect.Size() * (1 - amount);
  if (direction == FillDirection::Leftwards) rect.x += missing.x;
  if (direction == FillDirection::Downwards) rect.y += missing.y;
  if (direction == FillDirection::Leftwards || direction == FillDirection::Rightwards) rect.width -= missing.x;
  if (direction == FillDirection::Upwards || direction == FillDirection::Downwards) rect.height -= missing.y;
  return rect;
}

void KeepRect(Patch& patch, const Rect& rect) {
  patch.Keep(kRight, rect.Max().x);
  patch.Keep(-kRight, -rect.x);
  patch.Keep(kUp, rect.Max().y);
  patch.Keep(-kUp, -rect.y);
}

// One straight cut can bound a sector of at most half a turn, so the patch is halved at the
// vertical line through the centre, and the cut is made in the half where the fill ends. `ahead`
// is the way that the moving edge is heading: clockwise at 0.25 it points down, which keeps the
// top right quarter. At 0.75 the right half stays whole and the left one keeps its lower quarter.
void KeepSector(Patch& patch, Vec2 center, float amount, bool clockwise) {
  const float side = clockwise ? 1 : -1;
  const float angle = Radians(360 * amount);
  const Vec2 ahead{side * std::cos(angle), -std::sin(angle)};
  Patch secondHalf = patch;
  patch.Keep(kRight * -side, center.x * -side);
  secondHalf.Keep(kRight * side, center.x * side);
  (amount > 0.5f ? secondHalf : patch).Keep(ahead, Dot(ahead, center));
  if (amount > 0.5f) patch.Add(secondHalf);
}

/// Where the whole sprite lies.
Rect Placed(const PictureStyle& style, const Rect& rect) {
  // A sliced sprite fills the rectangle whatever its fit, as its middle is there to be stretched.
  if (!style.sprite || style.fit == SpriteFit::Stretch || style.slices != Insets{}) return rect;
  const Vec2 size = style.sprite.Size();
  // A sprite of 100 x 50 in a rectangle of 200 x 200 has the ratios 2 and 4, so it is 200 x 100
  // contained and 400 x 200 covering.
  const auto [least, most] = std::minmax({rect.width / size.x, rect.height / size.y});
  return Rect::Around(rect.Center(), size * (style.fit == SpriteFit::Cover ? most : least));
}

Patch Sliced(const PictureStyle& style, const Rect& rect, Painter& painter) {
  const Vec2 size = style.sprite.Size();
  const Insets& slices = style.slices;
  const AtlasRegion& region = painter.RegionOf(style.sprite, size, false);
  const auto lines = [](float start, float length, float first, float last, float uvStart, float uvLength,
                        float whole) {
    // Borders that do not fit shrink together: 20 and 40 in a length of 30 become 10 and 20, with
    // nothing between them. Their texels stay the same. The lower bound of 1 avoids a division by
    // zero without borders.
    const float shrink = std::min(1.0f, length / std::max(first + last, 1.0f));
    return std::array<Vec2, 4>{{{start, uvStart},
                                {start + first * shrink, uvStart + uvLength * first / whole},
                                {start + length - last * shrink, uvStart + uvLength * (1 - last / whole)},
                                {start + length, uvStart + uvLength}}};
  };
  Patch patch(region.page);
  // Positions rise from the bottom while the page's rows go down, so the vertical lines start at
  // the region's far end and run backwards.
  patch.AddGrid(lines(rect.x, rect.width, slices.left, slices.right, region.uv.x, region.uv.width, size.x),
                lines(rect.y, rect.height, slices.bottom, slices.top, region.uv.Max().y, -region.uv.height, size.y));
  return patch;
}

Patch SpriteBody(const PictureStyle& style, Rect placed, const Rect& shown, Mesh& mesh, Painter& painter) {
  // Slices come first, so a sliced sprite is not cut to the corner radius.
  if (style.slices != Insets{}) return Sliced(style, placed, painter);
  const Detail& detail = painter.GetDetail();
  const AtlasRegion& region = painter.RegionOf(style.sprite, placed.Size(), detail.exact);
  if (style.cornerRadius > 0 || style.fit == SpriteFit::Cover) {
    return RoundedShape{shown, style.cornerRadius}.CutOut(region, placed, detail.pixelsPerUnit);
  }

  constexpr float kSnapPixels = 1.5f;
  // A sprite drawn within a hair of its region's size is moved to whole pixels and given exactly
  // that size, so that texels and pixels match. At one pixel per unit, a region 20 wide centred on
  // 50.3 would start at 40.3, and is put from 40 to 60. The caller's rectangles stay as they were.
  if (detail.exact && Distance(placed.Size() * detail.pixelsPerUnit, region.size) < kSnapPixels) {
    const Vec2 corner = placed.Center() * detail.pixelsPerUnit - region.size / 2;
    const Vec2 whole{std::round(corner.x), std::round(corner.y)};
    placed = Rect::Between(whole / detail.pixelsPerUnit, (whole + region.size) / detail.pixelsPerUnit);
    mesh.SnapToPixels();
  }
  Patch patch(region.page);
  patch.Add(region.QuadAt(placed));
  return patch;
}

void ShadeRadially(Patch& patch, const PictureStyle& style, const Rect& rect, float pixelsPerUnit) {
  const Vec2 center = rect.Min() + rect.Size() * style.gradientCenter;
  const Vec2 radius = rect.Size() * style.gradientRadius;
  // Colours run straight between corners, so a round gradient needs a grid of them. A side of 640
  // pixels gets 20 cells, and one of 100 pixels gets the least, 12.
  for (const Vec2 axis : {kRight, kUp}) {
    const float length = Dot(rect.Size(), axis);
    const int cells = std::clamp(RoundToInt(length * pixelsPerUnit / kRadialCellPixels), 12, 32);
    for (int i = 1; i < cells; ++i) patch.Split(axis, Dot(rect.Min(), axis) + length * i / cells);
  }
  patch.Shade([&](Vec2 point) {
    // The distance is 1 at the radius. With the default centre and radius that is the middle of
    // each side, and a corner lies at about 1.41.
    return style.gradient.Evaluate(std::hypot((point.x - center.x) / radius.x, (point.y - center.y) / radius.y));
  });
}

void ShadeAlong(Patch& patch, const Gradient& gradient, Vec2 direction, float start, float length) {
  // A corner is needed at every key, where the gradient bends. From a start of 10 over a length of
  // 200, a key at 0.25 cuts at 60.
  for (const auto& key : gradient.colorKeys) patch.Split(direction, start + length * key.time);
  for (const auto& key : gradient.alphaKeys) patch.Split(direction, start + length * key.time);
  patch.Shade([&](Vec2 point) { return gradient.Evaluate((Dot(point, direction) - start) / length); });
}

void ApplyGradient(Patch& patch, const PictureStyle& style, const Rect& rect, float pixelsPerUnit) {
  switch (style.gradientShape) {
    case GradientShape::Horizontal:
      return ShadeAlong(patch, style.gradient, kRight, rect.x, rect.width);
    case GradientShape::Vertical:
      // Runs from the top down: the top edge lies at -Max().y along this direction, which is time
      // 0.
      return ShadeAlong(patch, style.gradient, -kUp, -rect.Max().y, rect.height);
    case GradientShape::Radial:
      return ShadeRadially(patch, style, rect, pixelsPerUnit);
  }
}

void AddShine(Mesh& mesh, Patch patch, const Rect& rect, float position) {
  // The rectangle's extent along the direction. The direction's y is negative, so the height adds
  // to it.
  const float way = rect.width * kShineDirection.x - rect.height * kShineDirection.y;
  const float half = way * kShineHalfWidth;
  // The way is lengthened by the band's own width, so that it starts and ends just outside. For a
  // square of 100 the way is 137 and half the band 27.4: at position 0 the middle is 95.9 before
  // the centre, and the band's front edge 68.5, right at the corner.
  const float middle = Dot(rect.Center(), kShineDirection) + (position - 0.5f) * (way + 2 * half);
  patch.Keep(kShineDirection, middle + half);
  patch.Keep(-kShineDirection, half - middle);
  ShadeAlong(patch, {.alphaKeys = {{0, 0}, {kShineStrength, 0.5f}, {0, 1}}}, kShineDirection, middle - half, 2 * half);
  patch.AddTo(mesh, Tint::AlphaOnly, {}, true);
}

}  // namespace

void BuildPictureMesh(Mesh& mesh, const PictureStyle& style, const Rect& rect, Painter& painter) {
  const float amount = Clamp01(style.fillAmount);
  // The sum is not finite if either side is infinite or not a number. An empty fill draws nothing
  // at all, not even the shadow.
  if (rect.IsEmpty() || !std::isfinite(rect.width + rect.height) || amount == 0) return;
  const Rect placed = Placed(style, rect);
  // A covering sprite reaches out of `rect`, so there the rectangle itself bounds the picture.
  const Rect whole = style.fit == SpriteFit::Cover ? rect : placed;
  const Rect filled = FilledPart(whole, style.fillDirection, amount);
  // A plain shape is built at its filled size, which keeps its end round, while a sprite is built
  // whole and cut afterwards.
  const Rect shown = style.sprite ? whole : filled;
  const float radius = RoundedShape{shown, style.cornerRadius}.FittedRadius();

  // A plain shape filled in a straight direction passes through uncut, since `shown` is already
  // the filled part.
  const auto cutToFill = [&](Patch patch) {
    if (amount < 1 && IsRadial(style.fillDirection)) {
      KeepSector(patch, whole.Center(), amount, style.fillDirection == FillDirection::Clockwise);
    } else if (amount < 1 && style.sprite) {
      KeepRect(patch, filled);
    }
    return patch;
  };
  const auto addLine = [&](const Outline& line, bool topOnly, Tint tint) {
    if (line.width <= 0) return;
    // The line follows the edge of `shown` and is then cut, so none runs along the cut of a sprite
    // or a sector.
    cutToFill(RoundedShape{shown, radius, 0, line.width, topOnly}.ToPatch(painter)).AddTo(mesh, tint, line.color);
  };

  // The shadow is not cut to the fill, so behind a sprite or a radial fill it stays whole.
  if (const Shadow& shadow = style.shadow; shadow.color.a > 0) {
    const Rect behind = Rect::Around(shown.Center() + shadow.offset, shown.Size()).Grown(shadow.spread);
    const RoundedShape shape{behind, radius + shadow.spread, shadow.blur};
    // A negative spread can shrink the shadow to nothing.
    if (!behind.IsEmpty()) shape.ToPatch(painter).AddTo(mesh, Tint::AlphaOnly, shadow.color);
  }

  Patch body = cutToFill(style.sprite ? SpriteBody(style, placed, shown, mesh, painter)
                                      : RoundedShape{shown, radius, style.blur}.ToPatch(painter));
  // Copied after the cut but before the gradient, which would otherwise colour the light too.
  const auto unshaded = style.shine > 0 && style.shine < 1 ? std::optional(body) : std::nullopt;
  // The gradient spans the whole picture, not the filled part, so a bar filled to half ends in the
  // colour at 0.5.
  if (!style.gradient.IsEmpty()) ApplyGradient(body, style, whole, painter.GetDetail().pixelsPerUnit);
  body.AddTo(mesh, Tint::Full);
  if (unshaded) AddShine(mesh, *unshaded, whole, style.shine);
  addLine(style.highlight, true, Tint::AlphaOnly);
  addLine(style.outline, false, Tint::None);
}

}  // namespace kib
