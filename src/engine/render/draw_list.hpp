#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/geometry.hpp"
#include "engine/render/mesh.hpp"
#include "platform/bitmap.hpp"

namespace kib {

class PlainTexels;

/// The upright rectangle around a quad's corners, or around the points of its page that they show.
inline Rect BoundsOf(const Quad& quad, Vec2 Vertex::* point = &Vertex::position) {
  Vec2 min = quad[0].*point;
  Vec2 max = min;
  for (const Vertex& vertex : quad) {
    min = {std::min(min.x, (vertex.*point).x), std::min(min.y, (vertex.*point).y)};
    max = {std::max(max.x, (vertex.*point).x), std::max(max.y, (vertex.*point).y)};
  }
  return Rect::Between(min, max);
}

/// One frame, ready for the graphics card. Positions are in pixels from the top left corner of the view.
struct DrawList {
  /// Pixels that go into a page of the atlas before anything is drawn.
  struct Upload {
    int page = 0;
    int x = 0;
    int y = 0;
    Bitmap bitmap;
  };
  /// The quads of one draw call.
  struct Batch {
    int page = 0;
    bool additive = false;
    Rect clip;
    int firstQuad = 0;
    int quads = 0;

    /// The whole pixels that the clip keeps, as the driver takes it.
    Rect Scissor() const {
      const auto whole = [](float value) { return static_cast<float>(static_cast<int>(value)); };
      return {whole(clip.x), whole(clip.y), whole(clip.width), whole(clip.height)};
    }
  };
  /// A quad that hides everything drawn before it over `rect`: opaque there, with normal blending, so that each of
  /// those pixels takes its colour alone.
  struct Cover {
    int quad = 0;
    /// Whole pixels whose centres lie well inside the quad and its batch's clip.
    Rect rect;

    bool Hides(const Rect& area) const {
      return area.x >= rect.x && area.y >= rect.y && area.Max().x <= rect.Max().x && area.Max().y <= rect.Max().y;
    }
  };

  /// Shows where nothing is drawn, and beside the view.
  Pixel background;
  /// The background that the next list is expected to have, where that is known.
  std::optional<Pixel> nextBackground;
  std::vector<Vec2> pageSizes;
  std::vector<Upload> uploads;
  /// Whether the atlas started afresh for this list: its pages may then show other pixels where the same quads lie.
  /// Else new pixels only fill room that no quad drawn before showed.
  bool freshAtlas = false;
  std::vector<Batch> batches;
  /// May be longer than the batches need: the room is kept from frame to frame.
  std::vector<Quad> quads;
  /// In the order of their quads.
  std::vector<Cover> covers;
  /// Where the pages are plain white, if that is known.
  std::shared_ptr<const PlainTexels> plain;

  int QuadCount() const { return batches.empty() ? 0 : batches.back().firstQuad + batches.back().quads; }
};

}  // namespace kib
