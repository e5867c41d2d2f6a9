/*
 * Clips convex polygons against straight lines, colours their corners and turns them into quads
 * for a mesh. A line is a normal and a limit, and the kept side is where the dot product with the
 * normal is at most the limit. Colours are set at corners alone, so any Split has to come before
 * the Shade that needs its new corners.
 */
#include "engine/render/patch.hpp"

#include <algorithm>

#include "base/math.hpp"

namespace kib {
namespace {

float Beyond(const Vertex& vertex, Vec2 normal, float limit) {
  return vertex.position.x * normal.x + vertex.position.y * normal.y - limit;
}

// A polygon that merely touches the line does not count, so Split makes no empty half of it.
bool Reaches(const Patch::Polygon& polygon, Vec2 normal, float limit) {
  return std::ranges::any_of(polygon, [&](const Vertex& vertex) { return Beyond(vertex, normal, limit) > 0; });
}

Vertex Mix(const Vertex& from, const Vertex& to, float fraction) {
  return {Lerp(from.position, to.position, fraction), Lerp(from.uv, to.uv, fraction),
          Pixel::From(Lerp(from.color.ToColor(), to.color.ToColor(), fraction))};
}

// A corner on the line is kept as it is, and a new one is made where an edge crosses it. With
// distances -1 and 3 the crossing lies 1 / 4 of the way from the inner corner, whichever way the
// edge is walked. One cut adds at most one corner to a convex polygon.
Patch::Polygon Cut(const Patch::Polygon& polygon, Vec2 normal, float limit) {
  Patch::Polygon kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& here = polygon[i];
    const Vertex& next = polygon[(i + 1) % polygon.size()];
    const float a = Beyond(here, normal, limit);
    const float b = Beyond(next, normal, limit);
    if (a <= 0) kept.push_back(here);
    // Neighbours walk a shared edge in opposite directions, and must come to the very same point.
    if (a < 0 && b > 0) kept.push_back(Mix(here, next, a / (a - b)));
    if (a > 0 && b < 0) kept.push_back(Mix(next, here, b / (b - a)));
  }
  return kept;
}

}  // namespace

void Patch::Add(const Patch& other) {
  polygons_.insert(polygons_.end(), other.polygons_.begin(), other.polygons_.end());
}

void Patch::AddGrid(std::span<const Vec2> columns, std::span<const Vec2> rows, bool withCenter) {
  const auto at = [&](std::size_t column, std::size_t row) {
    return Vertex{{columns[column].x, rows[row].x}, {columns[column].y, rows[row].y}};
  };
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
      // Cells without any extent are left out, such as the middle column when two borders take up
      // the whole width.
      if (columns[column + 1].x <= columns[column].x || rows[row + 1].x <= rows[row].x) continue;
      if (!withCenter && row == 1 && column == 1) continue;
      Add(Quad{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)});
    }
  }
}

void Patch::Keep(Vec2 normal, float limit) {
  for (Polygon& polygon : polygons_) {
    if (Reaches(polygon, normal, limit)) polygon = Cut(polygon, normal, limit);
  }
  // A polygon wholly beyond the line has no corners left, and one that touched it from there has
  // one or two.
  std::erase_if(polygons_, [](const Polygon& polygon) { return polygon.size() < 3; });
}

void Patch::Split(Vec2 normal, float limit) {
  const std::size_t count = polygons_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!Reaches(polygons_[i], normal, limit) || !Reaches(polygons_[i], -normal, -limit)) continue;
    // The far half has to be taken first, while the polygon is still uncut. It goes to the end,
    // past `count`, so this loop does not visit it.
    polygons_.push_back(Cut(polygons_[i], -normal, -limit));
    polygons_[i] = Cut(polygons_[i], normal, limit);
  }
}

void Patch::Shade(FunctionRef<Color(Vec2)> colorAt) {
  for (Polygon& polygon : polygons_) {
    for (Vertex& vertex : polygon) vertex.color = Pixel::From(vertex.color.ToColor() * colorAt(vertex.position));
  }
}

void Patch::AddTo(Mesh& mesh, Tint tint, Color color, bool additive) const {
  for (const Polygon& polygon : polygons_) {
    // Each quad takes two triangles of a fan about corner 0. Five corners give 0 1 2 3 and then 0
    // 3 4 4, whose second triangle has no area.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
      Quad quad{polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, polygon.size() - 1)]};
      if (color != Color{}) {
        for (Vertex& vertex : quad) vertex.color = Pixel::From(vertex.color.ToColor() * color);
      }
      mesh.Add(quad, {page_, tint, additive});
    }
  }
}

}  // namespace kib
