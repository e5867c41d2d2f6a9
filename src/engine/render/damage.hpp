#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace kib {

/// Finds where a frame differs from the one before it, in square tiles of the view. A tile counts as changed when
/// anything drawn over it, or the order of it, is not as it was; within it, only the pixels that the quads which
/// differ can reach are taken, since the same quads before and after them draw the same pixels.
class Damage {
 public:
  static constexpr int kTile = 16;
  /// More rectangles than this are merged into coarser ones, since each costs a pass over the list.
  static constexpr int kMostRects = 256;
  /// Two parts are drawn and shown as one where that adds no more than this many pixels for each part it spares: each
  /// part costs a pass and a copy to the display, more than a few tiles of pixels do.
  static constexpr float kPixelsPerPart = 8 * kTile * kTile;

  /// Where `list` differs from the list given last, in pixels of a view of that size from its top left corner. The
  /// whole view the first time, after `Forget`, when the size changes and when the atlas starts afresh, since a page
  /// may then show new pixels where the same quads lie. A new background shows through every tile but those that an
  /// opaque quad hides whole, which change only as their quads do.
  const std::vector<Rect>& Update(const DrawList& list, Vec2 viewSize);
  /// Has the next update give the whole view.
  void Forget() { columns_ = 0; }
  bool IsWhole() const { return whole_; }
  bool NewBackground() const { return newBackground_; }
  /// Under a new background, the opaque quads that the tiles which hide it start again from, in order: every pixel
  /// outside the parts lies under one of them.
  const std::vector<int>& CoversLeft() const { return coversLeft_; }

  /// The pixels that a quad can touch within its batch's clip, from the last update; empty for none.
  const std::vector<Rect>& QuadBounds() const { return bounds_; }

  /// How pixels within `bounds` lie against the parts that the last update gave.
  enum class Within : std::uint8_t { None, Wholly, Partly };
  /// Where the bounds reach into parts, adds the indices of those parts to `parts`, each once.
  Within PartsOf(const Rect& bounds, std::vector<int>& parts) const;

 private:
  /// A quad that reaches into a tile, in the order drawn.
  struct Reach {
    std::uint64_t hash = 0;
    int quad = 0;
  };
  struct Tiles {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
  };
  Tiles TilesOf(const Rect& bounds) const;
  /// The tiles that a rectangle of whole pixels lies in.
  Tiles PixelTilesOf(const Rect& pixels) const;
  void Hash(const DrawList& list, Vec2 viewSize);
  /// Narrows each changed tile to the pixels that its differing quads reach, and drops those that then have none.
  void Narrow();
  void Gather(int scale);
  /// Shrinks each rectangle to the narrowed pixels of the changed tiles within it, and drops those with none.
  void Shrink();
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
  std::vector<Rect> previousBounds_;
  /// For each tile, what reaches into it from the last quad that hides it whole on; and the same of the list before.
  std::vector<std::vector<Reach>> reaches_;
  std::vector<std::vector<Reach>> previousReaches_;
  /// For each tile, the quad that hides it whole and that it starts again from, or -1.
  std::vector<int> restart_;
  std::vector<int> coversLeft_;
  /// For each changed tile, the whole pixels within it that can differ.
  std::vector<Rect> narrowed_;
  std::vector<Rect> rects_;
  /// The parts that reach into each tile: those of tile i are `tileParts_[tileStart_[i]]` up to the next tile's.
  std::vector<int> tileStart_;
  std::vector<int> tileParts_;
  bool whole_ = true;
  bool newBackground_ = false;
};

}  // namespace kib
