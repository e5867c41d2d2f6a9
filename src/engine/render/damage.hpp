#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace kib {

/// Finds where a frame differs from the one before it, in square tiles of the view. A tile counts as changed when
/// anything drawn over it, or the order of it, is not as it was.
class Damage {
 public:
  static constexpr int kTile = 16;
  /// More rectangles than this are merged into coarser ones, since each costs a pass over the list.
  static constexpr int kMostRects = 256;
  /// Two parts are drawn and shown as one where that adds no more than this many pixels for each part it spares: each
  /// part costs a pass and a copy to the display, more than a few tiles of pixels do.
  static constexpr float kPixelsPerPart = 8 * kTile * kTile;

  /// Where `list` differs from the list given last, in pixels of a view of that size from its top left corner. The
  /// whole view the first time, after `Forget`, when the size or the background changes, and when the atlas starts
  /// afresh, since a page may then show other pixels where the same quads lie. Other new pixels in the atlas change
  /// no tile by themselves: they go, with their clear margin, where no quad drew from, so a quad that stays as it
  /// was samples the very texels that it did.
  const std::vector<Rect>& Update(const DrawList& list, Vec2 viewSize);
  /// Has the next update give the whole view.
  void Forget() { columns_ = 0; }
  bool IsWhole() const { return whole_; }

  /// The pixels that a quad can touch within its batch's clip, from the last update; empty for none.
  const std::vector<Rect>& QuadBounds() const { return bounds_; }

  /// How pixels within `bounds` lie against the parts that the last update gave.
  enum class Within : std::uint8_t { None, Wholly, Partly };
  /// Where the bounds reach into parts, adds the indices of those parts to `parts`, each once.
  Within PartsOf(const Rect& bounds, std::vector<int>& parts) const;

 private:
  struct Tiles {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
  };
  Tiles TilesOf(const Rect& bounds) const;
  void Hash(const DrawList& list, Vec2 viewSize);
  void Gather(int scale);
  void Join();
  void MapParts();

  int columns_ = 0;
  int rows_ = 0;
  Vec2 size_;
  Pixel background_;
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint64_t> previous_;
  std::vector<std::uint8_t> changed_;
  std::vector<Rect> bounds_;
  std::vector<Rect> rects_;
  /// For each tile, the index of the part that it lies in, or -1.
  std::vector<int> partOf_;
  bool whole_ = true;
};

}  // namespace kib
