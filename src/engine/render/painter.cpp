#include "engine/render/painter.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "base/math.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

namespace kib {
namespace {

constexpr float kTolerance = 1e-3f;
constexpr float kLeastScale = 0.125f;
constexpr float kGreatestScale = 8;
constexpr float kScaleSteps = 2;
constexpr float kSpriteSteps = 4;
constexpr float kLargestExactSprite = 160;
constexpr float kSmallestSprite = 16;
constexpr float kLargestSprite = 2560;

/// Sizes go up in steps, so that something that grows or shrinks is rasterised only a few times.
float NextStep(float value, float stepsPerDoubling) {
  return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling - kTolerance) / stepsPerDoubling);
}

float LengthSquared(Vec2 vector) { return vector.x * vector.x + vector.y * vector.y; }

Pixel Multiply(Pixel a, Pixel b) {
  const auto channel = [](unsigned x, unsigned y) { return static_cast<std::uint8_t>((x * y + 255) >> 8); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void Place(const Quad* from, int count, Transform transform, Pixel tint, Quad* to) {
  Pixel plain;
  Pixel tinted;
  for (int quad = 0; quad < count; ++quad) {
    for (int corner = 0; corner < 4; ++corner) {
      const Vertex& vertex = from[quad][corner];
      if (std::bit_cast<std::uint32_t>(vertex.color) != std::bit_cast<std::uint32_t>(plain)) {
        plain = vertex.color;
        tinted = Multiply(plain, tint);
      }
      to[quad][corner] = {transform.Apply(vertex.position), vertex.uv, tinted};
    }
  }
}

Vec2 Rounded(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

/// A pixel is drawn where its centre lies within a quad. So that the rasteriser's rounding of the corners cannot
/// decide it, only centres this far inside count.
constexpr float kEdgeMargin = 1 / 64.0f;

/// The whole pixels whose centres lie within `min` to `max`.
Rect PixelsBetween(Vec2 min, Vec2 max) {
  return Rect::Between({std::ceil(min.x - 0.5f), std::ceil(min.y - 0.5f)},
                       {std::floor(max.x - 0.5f) + 1, std::floor(max.y - 0.5f) + 1});
}

/// Proportions of the upright rectangles tried within a turned quad, from the proportions of its bounds.
constexpr std::array kInscribedShapes = {0.25f, 0.35f, 0.5f, 0.7f, 1.0f, 1.4f, 2.0f, 2.8f, 4.0f};

/// A large upright rectangle of whole pixels whose centres all lie within a convex quad, by the margin; empty where
/// the quad is not convex. The rectangle is centred on the quad's middle, which suits a turned rectangle best.
Rect InscribedPixels(const Quad& quad) {
  Vec2 middle;
  for (const Vertex& vertex : quad) middle = middle + vertex.position / 4;
  // Each side as a line that the inside lies to the left or right of, all the same way round.
  std::array<Vec2, 4> normals;
  std::array<float, 4> reach;
  float turn = 0;
  for (int side = 0; side < 4; ++side) {
    const Vec2 from = quad[side].position;
    const Vec2 to = quad[(side + 1) % 4].position;
    const Vec2 normal{from.y - to.y, to.x - from.x};
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    if (!(length > 1)) return {};
    normals[side] = normal / length;
    reach[side] = normals[side].x * (middle.x - from.x) + normals[side].y * (middle.y - from.y);
    if (turn == 0) turn = reach[side] > 0 ? 1 : -1;
    if (!(reach[side] * turn > 1)) return {};
    // Convex: each corner turns the same way, so that the quad's two triangles fill it.
    const Vec2 next = quad[(side + 2) % 4].position;
    if (!(((to.x - from.x) * (next.y - to.y) - (to.y - from.y) * (next.x - to.x)) * turn > 0)) return {};
  }
  const Rect bounds = BoundsOf(quad);
  Vec2 best;
  for (const float shape : kInscribedShapes) {
    const float ratio = shape * bounds.height / bounds.width;
    // The corner nearest to each side, at a half width of one, is this far into it.
    float half = bounds.width;
    for (int side = 0; side < 4; ++side) {
      const float depth = reach[side] * turn - kEdgeMargin;
      half = std::min(half, depth / (std::abs(normals[side].x) + std::abs(normals[side].y) * ratio));
    }
    if (half * half * ratio > best.x * best.y) best = {half, half * ratio};
  }
  return PixelsBetween(middle - best, middle + best);
}

/// Whether a quad is an upright rectangle, with its corners in order around it, so that its two triangles make the
/// rectangle.
bool IsUpright(const Quad& quad) {
  const Vec2 a = quad[0].position;
  const Vec2 b = quad[1].position;
  const Vec2 c = quad[2].position;
  const Vec2 d = quad[3].position;
  return (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
         (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
}

/// A turned quad with a side shorter than this, in pixels, is not looked at for what it hides: little of a tile or a
/// part would lie under it, and most such quads are symbols and soft edges, whose texels are not opaque.
constexpr float kLeastTurnedSide = 32;

bool IsThick(const Quad& quad) {
  const auto square = [](Vec2 side) { return side.x * side.x + side.y * side.y; };
  constexpr float kLeast = kLeastTurnedSide * kLeastTurnedSide;
  return square(quad[1].position - quad[0].position) >= kLeast && square(quad[2].position - quad[1].position) >= kLeast;
}

}  // namespace

Rect OpaqueArea(const Quad& quad) {
  for (const Vertex& vertex : quad) {
    if (vertex.color.a != 255) return {};
  }
  const Vec2 a = quad[0].position;
  const Vec2 b = quad[1].position;
  const Vec2 c = quad[2].position;
  const Vec2 d = quad[3].position;
  if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y + d.x + d.y)) return {};
  if (!IsUpright(quad)) return InscribedPixels(quad);
  const Vec2 min{std::min(a.x, c.x), std::min(a.y, c.y)};
  const Vec2 max{std::max(a.x, c.x), std::max(a.y, c.y)};
  return PixelsBetween(min + Vec2{kEdgeMargin, kEdgeMargin}, max - Vec2{kEdgeMargin, kEdgeMargin});
}

Painter::Painter(DrawList& list, Atlas& atlas, Vec2 viewSize, float pixelsPerUnit, Color background,
                 std::optional<Color> nextBackground)
    : list_(list),
      atlas_(atlas),
      view_(Rect::Between({}, viewSize)),
      canvasToPixels_{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, viewSize / 2},
      background_(background),
      nextBackground_(nextBackground) {}

void Painter::Begin(const Transform& toCanvas, float alpha, const std::optional<Rect>& clip) {
  toPixels_ = canvasToPixels_ * toCanvas;
  alpha_ = alpha;
  clip_ = view_;
  if (clip) {
    const Rect pixels = canvasToPixels_.Bounds(*clip).Intersection(view_);
    clip_ = Rect::Between(Rounded(pixels.Min()), Rounded(pixels.Max()));
  }

  const bool exact =
      LengthSquared(toCanvas.xAxis - Vec2{1, 0}) + LengthSquared(toCanvas.yAxis - Vec2{0, 1}) < kTolerance * kTolerance;
  const float scale = std::sqrt(std::max(LengthSquared(toCanvas.xAxis), LengthSquared(toCanvas.yAxis)));
  const float step =
      exact ? 1 : NextStep(scale > kLeastScale ? std::min(scale, kGreatestScale) : kLeastScale, kScaleSteps);
  detail_ = {canvasToPixels_.xAxis.x * step, exact, atlas_.Generation()};
}

Quad* Painter::Append(const Material& material, int quads) {
  const int first = list_.QuadCount();
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().page != material.page || batches.back().additive != material.additive ||
      batches.back().clip != clip_) {
    batches.push_back({material.page, material.additive, clip_, first});
  }
  batches.back().quads += quads;
  if (std::ssize(list_.quads) < first + quads) list_.quads.resize(first + quads);
  return &list_.quads[first];
}

void Painter::NoteCovers(const Material& material, int count) {
  if (material.additive) return;
  const int end = list_.QuadCount();
  for (int quad = end - count; quad < end; ++quad) {
    // Within the quad, its colour is the vertices' times what it samples from the page. The page is asked first, as
    // it says no at once for most pictures, whose margin is clear.
    const Quad& placed = list_.quads[quad];
    if (std::ranges::any_of(placed, [](const Vertex& vertex) { return vertex.color.a != 255; })) continue;
    const bool upright = IsUpright(placed);
    if (!upright && !IsThick(placed)) continue;
    const Rect uv = BoundsOf(placed, &Vertex::uv);
    const bool opaque = atlas_.IsOpaque(material.page, uv);
    // Only an upright quad that stretches one line of texels can be opaque in part.
    if (!opaque && (!upright || (uv.width == 0) == (uv.height == 0))) continue;
    const Rect area = OpaqueArea(placed).Intersection(clip_);
    if (area.IsEmpty()) continue;
    if (opaque) {
      list_.covers.push_back({quad, area});
    } else if (const Rect inside = OpaqueStretch(placed, area, material.page); !inside.IsEmpty()) {
      list_.covers.push_back({quad, inside});
    }
  }
}

Rect Painter::OpaqueStretch(const Quad& quad, const Rect& area, int page) const {
  // An upright quad that samples one line of texels, such as the straight edge of a rounded shape from its soft rim
  // to its opaque inside: the texture coordinate along the way it stretches, at its two ends.
  const Rect bounds = BoundsOf(quad);
  const Rect uv = BoundsOf(quad, &Vertex::uv);
  const bool down = uv.width == 0 && uv.height > 0;
  if (!down && !(uv.height == 0 && uv.width > 0)) return {};
  const float start = down ? bounds.y : bounds.x;
  const float finish = down ? bounds.Max().y : bounds.Max().x;
  std::optional<float> atLow;
  std::optional<float> atHigh;
  for (const Vertex& vertex : quad) {
    if ((vertex.position.x != bounds.x && vertex.position.x != bounds.Max().x) ||
        (vertex.position.y != bounds.y && vertex.position.y != bounds.Max().y)) {
      return {};
    }
    const float along = down ? vertex.uv.y : vertex.uv.x;
    std::optional<float>& end = (down ? vertex.position.y : vertex.position.x) == start ? atLow : atHigh;
    if (end && *end != along) return {};
    end = along;
  }
  if (!atLow || !atHigh) return {};
  // Whether the lines of pixels from `first` to `last` all sample opaque texels, at their centres.
  const auto opaque = [&](int first, int last) {
    const auto at = [&](int line) { return *atLow + (line + 0.5f - start) / (finish - start) * (*atHigh - *atLow); };
    const float from = std::min(at(first), at(last));
    const float to = std::max(at(first), at(last));
    return atlas_.IsOpaque(page,
                           down ? Rect::Between({uv.x, from}, {uv.x, to}) : Rect::Between({from, uv.y}, {to, uv.y}));
  };
  const int first = static_cast<int>(down ? area.y : area.x);
  const int last = static_cast<int>(down ? area.Max().y : area.Max().x) - 1;
  // From the opaque line `end` towards `far`, the farthest line for which `holds` does, found by halving, as the
  // texels fade one way; each step keeps only lines for which it was found to hold.
  const auto farthest = [](int end, int far, auto&& holds) {
    const int step = far > end ? 1 : -1;
    int reached = end;
    int beyond = far + step;
    while ((beyond - reached) * step > 1) {
      const int middle = reached + (beyond - reached) / 2;
      (holds(middle) ? reached : beyond) = middle;
    }
    return reached;
  };
  // The longest run of opaque lines from either end of the area. Halving on single lines asks the atlas of few texels
  // each time, and the run so found is then asked of whole; only where the texels do not fade one way does that fail,
  // and the halving is done again on whole runs.
  const auto opaqueRun = [&](int end, int far) {
    const int reached = farthest(end, far, [&](int line) { return opaque(line, line); });
    return opaque(end, reached) ? reached : farthest(end, far, [&](int line) { return opaque(end, line); });
  };
  std::pair<int, int> best{0, -1};
  if (opaque(last, last)) best = {opaqueRun(last, first), last};
  if (best.first != first && opaque(first, first)) {
    const int to = opaqueRun(first, last);
    if (to - first > best.second - best.first) best = {first, to};
  }
  if (best.second < best.first) return {};
  const auto [from, to] = best;
  return down ? Rect::Between({area.x, static_cast<float>(from)}, {area.Max().x, static_cast<float>(to + 1)})
              : Rect::Between({static_cast<float>(from), area.y}, {static_cast<float>(to + 1), area.Max().y});
}

void Painter::Draw(const Mesh& mesh, Color color) {
  if (clip_.IsEmpty() || !IsVisible(mesh.Bounds())) return;
  Transform transform = toPixels_;
  if (mesh.IsSnapped()) transform.origin = Rounded(transform.origin);

  const Quad* quads = mesh.Quads().data();
  for (const auto& [material, count] : mesh.Runs()) {
    Color tint = material.tint == Tint::Full ? color : Color{};
    tint.a = material.tint == Tint::None ? alpha_ : color.a * alpha_;
    if (tint.a > 0) {
      Place(quads, count, transform, Pixel::From(tint), Append(material, count));
      NoteCovers(material, count);
    }
    quads += count;
  }
}

bool Painter::CoversView(const Rect& rect) const {
  const bool upright = std::abs(toPixels_.xAxis.y) < kTolerance && std::abs(toPixels_.yAxis.x) < kTolerance;
  return upright && clip_ == view_ && toPixels_.Bounds(rect).Intersection(view_) == view_;
}

bool Painter::FoldIntoBackground(const Rect& rect, Color color) {
  if (!CoversView(rect)) return false;
  const float alpha = Clamp01(color.a * alpha_);
  if (alpha >= 1) {
    list_.batches.clear();
    list_.covers.clear();
  } else if (!list_.batches.empty()) {
    return false;
  }
  background_ = Lerp(background_, color.WithAlpha(1), alpha);
  if (nextBackground_) nextBackground_ = Lerp(*nextBackground_, color.WithAlpha(1), alpha);
  return true;
}

void Painter::FillRect(const Rect& rect, Color color) { DrawSprite({}, rect, color); }

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, float degrees) {
  if (rect.IsEmpty() || clip_.IsEmpty()) return;
  const AtlasRegion region = sprite ? RegionOf(sprite, rect.Size(), false) : atlas_.Solid();
  const Rect centered = Rect::Around({}, rect.Size());
  const Quad quad = sprite ? region.QuadAt(centered) : MakeQuad(centered, region.uv);
  const Vec2 turn{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
  Place(&quad, 1, toPixels_ * Transform{turn, {-turn.y, turn.x}, rect.Center()},
        Pixel::From(color.WithAlpha(color.a * alpha_)), Append({region.page}, 1));
  NoteCovers({region.page}, 1);
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, Vec2 size, bool exact) {
  const Vec2 native = sprite.Size();
  const float nativeSide = std::max(native.x, native.y);
  const float wanted = nativeSide * std::max(size.x / native.x, size.y / native.y) * detail_.pixelsPerUnit;
  const float limit = sprite.IsScalable() ? kLargestSprite : std::min(nativeSide, kLargestSprite);
  const float stepped = NextStep(std::max(kSmallestSprite, wanted), kSpriteSteps);
  const float side = std::min(limit, exact && wanted <= kLargestExactSprite ? wanted : stepped);

  const int width = std::max(1, RoundToInt(native.x / nativeSide * side));
  const int height = std::max(1, RoundToInt(native.y / nativeSide * side));
  return atlas_.Get({AtlasKey::Kind::Sprite, sprite.Id(), {width, height}},
                    [&] { return PlacedBitmap{sprite.Rasterize(width, height)}; });
}

}  // namespace kib
