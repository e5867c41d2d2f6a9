#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/geometry.hpp"
#include "platform/bitmap.hpp"

namespace kib {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Pixel color{255, 255, 255, 255};
};

/// Four corners in order around it; a triangle repeats its last.
using Quad = std::array<Vertex, 4>;

/// How finely a graphic has to be drawn where it is now.
struct Detail {
  float pixelsPerUnit = 0;
  /// Upright and unscaled, so that its pixels can be laid exactly on the window's.
  bool exact = false;
  std::uint32_t atlasGeneration = 0;

  bool operator==(const Detail&) const = default;
};

/// How much of a graphic's colour a part of it takes.
enum class Tint : std::uint8_t { Full, AlphaOnly, None };

struct Material {
  int page = 0;
  Tint tint = Tint::Full;
  bool additive = false;

  bool operator==(const Material&) const = default;
};

/// What a graphic looks like, in its own space. It is kept from frame to frame: moving, turning, tinting and fading
/// the graphic leave it as it is.
class Mesh {
 public:
  struct Run {
    Material material;
    int quads = 0;
  };

  bool IsBuiltFor(const Rect& rect, const Detail& detail) const { return rect_ == rect && detail_ == detail; }
  void Invalidate() { detail_ = {}; }
  void Restart(const Rect& rect, const Detail& detail);
  void Add(const Quad& quad, const Material& material);
  /// Has the mesh's origin put on a whole pixel when it is drawn.
  void SnapToPixels() { snapped_ = true; }

  const std::vector<Quad>& Quads() const { return quads_; }
  const std::vector<Run>& Runs() const { return runs_; }
  const Rect& Bounds() const { return bounds_; }
  bool IsSnapped() const { return snapped_; }

 private:
  std::vector<Quad> quads_;
  std::vector<Run> runs_;
  Rect rect_;
  Detail detail_;
  Rect bounds_;
  bool snapped_ = false;
};

/// An upright quad that shows the part `uv` of a page, whose y runs downwards.
Quad MakeQuad(const Rect& rect, const Rect& uv, Color color = {});

}  // namespace kib
