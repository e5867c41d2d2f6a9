/*
 * Gathers quads in drawing order into runs of one material, and grows the bounds around them.
 */
#include "engine/render/mesh.hpp"

namespace kib {

void Mesh::Restart(const Rect& rect, const Detail& detail) {
  quads_.clear();
  runs_.clear();
  rect_ = rect;
  detail_ = detail;
  snapped_ = false;
}

void Mesh::Add(const Quad& quad, const Material& material) {
  // The first quad starts the bounds from its own corner, since `Restart` leaves the old ones.
  Vec2 min = quads_.empty() ? quad[0].position : bounds_.Min();
  Vec2 max = quads_.empty() ? quad[0].position : bounds_.Max();
  for (const Vertex& vertex : quad) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  bounds_ = Rect::Between(min, max);

  // Only the last run is extended, which keeps the order: materials A, B, A make three runs.
  if (runs_.empty() || runs_.back().material != material) runs_.push_back({material});
  ++runs_.back().quads;
  quads_.push_back(quad);
}

Quad MakeQuad(const Rect& rect, const Rect& uv, Color color) {
  const Pixel pixel = Pixel::From(color);
  // The least y takes the greatest uv y, since the page's y runs the other way.
  return {{{rect.Min(), {uv.x, uv.Max().y}, pixel},
           {{rect.Max().x, rect.y}, uv.Max(), pixel},
           {rect.Max(), {uv.Max().x, uv.y}, pixel},
           {{rect.x, rect.Max().y}, uv.Min(), pixel}}};
}

}  // namespace kib
