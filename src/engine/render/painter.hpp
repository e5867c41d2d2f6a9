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

/// The whole pixels of a quad in which it draws its own colour alone, save where its texels are not opaque: all of an
/// upright rectangle's, and an upright rectangle within a turned one. Empty for a quad that is not opaque.
Rect OpaqueArea(const Quad& quad);

/// What a graphic paints with. It takes shapes in the node's own space and adds them to the frame's draw list.
class Painter {
 public:
  /// The canvas has its origin in the middle of the view, which shows `background` where nothing is painted, and is
  /// expected to show `nextBackground` in the next frame.
  Painter(DrawList& list, Atlas& atlas, Vec2 viewSize, float pixelsPerUnit, Color background = {0, 0, 0},
          std::optional<Color> nextBackground = std::nullopt);

  /// Sets where the next graphic is on the canvas, how far it has faded and what it is clipped to.
  void Begin(const Transform& toCanvas, float alpha, const std::optional<Rect>& clip);

  /// A plain rectangle, such as a caret or a selection.
  void FillRect(const Rect& rect, Color color);
  /// A sprite, or a plain rectangle for none, stretched over `rect` and turned about its centre.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}, float degrees = 0);
  void Draw(const Mesh& mesh, Color color);
  /// Takes a plain rectangle that covers the whole view into the background, so that the view is not filled twice:
  /// an opaque one hides all that was painted before it, and a clear one can tint the background while nothing is
  /// painted yet. Gives whether it did; else the rectangle is for the caller to paint.
  bool FoldIntoBackground(const Rect& rect, Color color);
  /// Whether a rectangle, upright and unclipped, covers the whole view.
  bool CoversView(const Rect& rect) const;
  /// What shows where nothing is painted.
  Color Background() const { return background_; }
  /// The same for the background expected in the next frame, if that was given.
  std::optional<Color> NextBackground() const { return nextBackground_; }

  /// Whether anything within `rect` could be seen.
  bool IsVisible(const Rect& rect) const { return toPixels_.Bounds(rect).Overlaps(clip_); }
  const Detail& GetDetail() const { return detail_; }
  Atlas& GetAtlas() { return atlas_; }
  /// The sprite in the atlas, fine enough to be drawn at that size.
  const AtlasRegion& RegionOf(const Sprite& sprite, Vec2 size, bool exact);

 private:
  Quad* Append(const Material& material, int quads);
  /// Lists those of the quads just appended that hide what lies under them.
  void NoteCovers(const Material& material, int count);
  /// Within an upright quad that stretches one line of texels, such as a rounded shape's straight edge, the lines
  /// of `area` that sample only opaque texels; empty for none.
  Rect OpaqueStretch(const Quad& quad, const Rect& area, int page) const;

  DrawList& list_;
  Atlas& atlas_;
  Rect view_;
  Transform canvasToPixels_;
  Transform toPixels_;
  Rect clip_;
  float alpha_ = 1;
  Detail detail_;
  Color background_;
  std::optional<Color> nextBackground_;
};

}  // namespace kib
