/*
 * Builds rounded rectangles in two ways. The first looks up a white picture of one corner in the
 * atlas by its rounded measures, and stretches and mirrors it over a grid, so that shapes of many
 * sizes share it. The second cuts a picture that is already in the atlas into the shape with
 * vertices, and fades its edge by their alpha.
 */
#include "engine/render/rounded_shape.hpp"

#include "base/math.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/painter.hpp"

namespace kib {
namespace {

/// Two texels to a pixel keep an edge crisp when it is turned or scaled.
constexpr float kOversampling = 2;
constexpr float kLargestCorner = 384;
constexpr float kWidestSoftEdge = 48;
constexpr int kExactRadii = 48;
constexpr float kStrokeSteps = 4;

/// The top left corner of a shape, in texels. Its last row and column are those of the straight edges.
struct Corner {
  int radius = 0;
  /// The width over which the edge fades.
  int ramp = 0;
  float stroke = 0;
  bool topOnly = false;

  int Outside() const { return ramp / 2 + 1; }
  int Inside() const { return std::max(radius, static_cast<int>(std::ceil(stroke)) + Outside()); }

  /// From a point that far to the right of the left edge and below the top edge; negative outside.
  float Depth(float x, float y) const {
    return x < radius && y < radius ? radius - std::hypot(radius - x, radius - y) : std::min(x, y);
  }

  float Coverage(float depth) const {
    const float linear = Clamp01(depth / ramp + 0.5f);
    // Fades up to 4 texels wide stay linear; a wider one eases in and out, so that a blur shows no
    // crease at its ends.
    if (ramp <= 2 * kOversampling) return linear;
    return linear * linear * linear * (linear * (6 * linear - 15) + 10);
  }

  Bitmap Draw() const {
    // The two further rows and columns lie on the straight edges: `ToPatch` samples the middle of
    // the first, and the second keeps filtering off the picture's rim.
    const int side = Outside() + Inside() + 2;
    Bitmap bitmap(side, side);
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        const float x = column + 0.5f - Outside();
        const float y = row + 0.5f - Outside();
        float alpha = Coverage(Depth(x, y));
        // A line is the shape less the same shape moved in by the line's width. Moved down
        // instead, both have the same vertical sides, so the line thins to nothing there.
        if (stroke > 0) alpha -= Coverage(topOnly ? Depth(x, y - stroke) : Depth(x, y) - stroke);
        bitmap.At(column, row) = Pixel::From(Color{}.WithAlpha(alpha));
      }
    }
    return bitmap;
  }
};

/// Large radii go in steps, so that a pill that changes its size needs few pictures.
int SteppedRadius(float texels) {
  const int radius = RoundToInt(texels);
  // Whole division gives a step of 0 below 48, 2 from 48 and 4 from 96, so 101 texels become 100.
  const int step = radius / kExactRadii * 2;
  return step == 0 ? radius : radius / step * step;
}

}  // namespace

Patch RoundedShape::ToPatch(Painter& painter) const {
  const float pixelsPerUnit = painter.GetDetail().pixelsPerUnit;
  const float oversampling = painter.GetDetail().exact ? 1 : kOversampling;
  // A blur rounds even a sharp corner.
  const float round = std::min({std::hypot(FittedRadius(), blur * 0.75f), rect.width / 2, rect.height / 2});
  const float soft = std::max(2 * blur, 1 / pixelsPerUnit);
  float texelsPerUnit = std::min(
      {pixelsPerUnit * oversampling, kWidestSoftEdge / soft, kLargestCorner / std::max({round, stroke, 1.0f})});
  const int texelRadius = std::max(0, SteppedRadius(round * texelsPerUnit));
  // Fits the scale to the stepped radius, so that the corner keeps its size: 50.5 units at 2
  // texels each step down to 100 texels, drawn at 1.98 to a unit.
  if (texelRadius >= kExactRadii) texelsPerUnit = texelRadius / round;

  const int strokeSteps = stroke > 0 ? std::max(1, RoundToInt(stroke * texelsPerUnit * kStrokeSteps)) : 0;
  const Corner corner{texelRadius, std::max(1, RoundToInt(soft * texelsPerUnit)), strokeSteps / kStrokeSteps, topOnly};
  const AtlasRegion& region =
      painter.GetAtlas().Get({AtlasKey::Kind::Corner, 0, {corner.radius, corner.ramp, strokeSteps, topOnly}},
                             [&] { return PlacedBitmap{corner.Draw()}; });

  const float outside = corner.Outside() / texelsPerUnit;
  // Gives the four grid lines along one axis. The outer two share a texture coordinate, so the far
  // side mirrors the near one, and the inner two share another, which stretches one texel between
  // them. In a shape too small for two whole corners the inner lines meet halfway, and their
  // coordinate stops short to match.
  const auto lines = [&](float start, float length, float uvStart, float uvPerTexel) {
    const float inside = std::min((corner.Inside() + 0.5f) / texelsPerUnit, length / 2);
    const float uvInside = uvStart + (outside + inside) * texelsPerUnit * uvPerTexel;
    const float near = start + inside;
    return std::array<Vec2, 4>{{{start - outside, uvStart},
                                {near, uvInside},
                                {std::max(near, start + length - inside), uvInside},
                                {start + length + outside, uvStart}}};
  };
  const auto columns = lines(rect.x, rect.width, region.uv.x, region.uv.width / region.size.x);
  const auto rows = lines(rect.y, rect.height, region.uv.y, region.uv.height / region.size.y);

  Patch patch(region.page);
  const bool hollow = stroke > 0 && 2 * stroke < std::min(rect.width, rect.height);
  patch.AddGrid(columns, std::span(rows).subspan(topOnly ? 2 : 0), !hollow);
  return patch;
}

Patch RoundedShape::CutOut(const AtlasRegion& region, const Rect& placed, float pixelsPerUnit) const {
  const float feather = 0.5f / pixelsPerUnit;
  // At least the feather, or the inner ring would get a negative radius.
  const float round = std::max(FittedRadius(), feather);
  const int segments = std::clamp(RoundToInt(std::sqrt(round * pixelsPerUnit) * 2), 2, 24);
  const Rect centers = rect.Grown(-round);
  const auto vertex = [&](Vec2 point, float alpha) {
    // The outer ring can reach past `placed`; clamping keeps it from sampling the atlas beyond the
    // region.
    const Vec2 fraction{Clamp01((point.x - placed.x) / placed.width),
                        Clamp01((placed.Max().y - point.y) / placed.height)};
    return Vertex{point, region.uv.Min() + region.uv.Size() * fraction, Pixel::From(Color{}.WithAlpha(alpha))};
  };

  Patch::Polygon inner;
  Patch::Polygon outer;
  float startDegrees = 0;
  // Counterclockwise from the top right, in step with the start angles of 0, 90, 180 and 270
  // degrees.
  for (const Vec2 center : {centers.Max(), {centers.x, centers.Max().y}, centers.Min(), {centers.Max().x, centers.y}}) {
    for (int i = 0; i <= segments; ++i) {
      const float angle = Radians(startDegrees + 90.0f * i / segments);
      const Vec2 direction{std::cos(angle), std::sin(angle)};
      inner.push_back(vertex(center + direction * (round - feather), 1));
      outer.push_back(vertex(center + direction * (round + feather), 0));
    }
    startDegrees += 90;
  }

  Patch patch(region.page);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    patch.Add(Quad{inner[i], outer[i], outer[next], inner[next]});
  }
  // Goes last, as the quads above still read the ring that is moved away here.
  patch.Add(std::move(inner));
  return patch;
}

}  // namespace kib
