#pragma once

#include <optional>

#include "base/color.hpp"
#include "base/geometry.hpp"
#include "engine/render/mesh.hpp"

namespace kib {

class Atlas;
class Sprite;
struct AtlasRegion;
struct DrawList;

/// What a graphic paints with. It takes shapes in the node's own space and adds them to the frame's draw list.
class Painter {
 public:
  /// The canvas has its origin in the middle of the view.
  Painter(DrawList& list, Atlas& atlas, Vec2 viewSize, float pixelsPerUnit);

  /// Sets where the next graphic is on the canvas, how far it has faded and what it is clipped to.
  void Begin(const Transform& toCanvas, float alpha, const std::optional<Rect>& clip);

  /// A plain rectangle, such as a caret or a selection.
  void FillRect(const Rect& rect, Color color);
  /// A sprite, or a plain rectangle for none, stretched over `rect` and turned about its centre.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}, float degrees = 0);
  void Draw(const Mesh& mesh, Color color);

  /// Whether anything within `rect` could be seen.
  bool IsVisible(const Rect& rect) const { return toPixels_.Bounds(rect).Overlaps(clip_); }
  const Detail& GetDetail() const { return detail_; }
  Atlas& GetAtlas() { return atlas_; }
  /// The sprite in the atlas, fine enough to be drawn at that size.
  const AtlasRegion& RegionOf(const Sprite& sprite, Vec2 size, bool exact);

 private:
  Quad* Append(const Material& material, int quads);

  DrawList& list_;
  Atlas& atlas_;
  Rect view_;
  Transform canvasToPixels_;
  Transform toPixels_;
  Rect clip_;
  float alpha_ = 1;
  Detail detail_;
};

}  // namespace kib
