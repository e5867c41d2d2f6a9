#pragma once

#include <span>
#include <vector>

#include "base/function_ref.hpp"
#include "engine/render/mesh.hpp"

namespace kib {

/// A piece of surface on its way into a mesh: convex polygons on one page of the atlas, to be cut and coloured.
class Patch {
 public:
  using Polygon = std::vector<Vertex>;

  explicit Patch(int page) : page_(page) {}

  void Add(Polygon polygon) { polygons_.push_back(std::move(polygon)); }
  void Add(const Quad& quad) { polygons_.emplace_back(quad.begin(), quad.end()); }
  void Add(const Patch& other);
  /// Adds the cells between the given lines, from the bottom left; each line is a position and its place on the page.
  void AddGrid(std::span<const Vec2> columns, std::span<const Vec2> rows, bool withCenter = true);

  /// Keeps the points whose dot product with `normal` is at most `limit`.
  void Keep(Vec2 normal, float limit);
  /// Cuts along the same line and keeps both sides, so that a colour can bend there.
  void Split(Vec2 normal, float limit);
  /// Multiplies the colour of every corner.
  void Shade(FunctionRef<Color(Vec2 position)> colorAt);

  void AddTo(Mesh& mesh, Tint tint, Color color = {}, bool additive = false) const;

 private:
  int page_;
  std::vector<Polygon> polygons_;
};

}  // namespace kib
