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
  /// Two parts are drawn as one where the pixels that this adds cost no more than this many pixels of a plain copy for
  /// each part it spares: each part costs draw calls, more than a few tiles of copied pixels do. A pixel added costs
  /// its copy and every quad drawn over it again, so joins are fewer where much lies above what changed.
  static constexpr float kPixelsPerPart = 8 * kTile * kTile;

  /// Where `list` differs from the list given last, in pixels of a view of that size from its top left corner. The
  /// whole view the first time, after `Forget`, when the size changes and when the atlas starts afresh, since a page
  /// may then show new pixels where the same quads lie. A new background shows through every tile but those that an
  /// opaque quad hides whole, which change only as their quads do. The quads before `firstDrawn` are taken to lie in
  /// a kept picture, copied into the parts rather than drawn there; that only weighs the joins, since any join gives
  /// the same pixels.
  const std::vector<Rect>& Update(const DrawList& list, Vec2 viewSize, int firstDrawn = 0);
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
  /// A quad that reaches into a tile, as the quads are hashed one after the other.
  struct Entry {
    std::uint64_t hash;
    int quad;
    std::uint32_t tile;
  };
  /// What reaches into each tile, in the order drawn, from the last quad that hides it whole on.
  struct Reaches {
    /// The first `count` are this list's; the rest are room kept for the next.
    std::vector<Entry> entries;
    std::size_t count = 0;
    /// For each tile, the quad that hides it whole and that its list starts again from, or -1.
    std::vector<int> from;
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
  /// Gathers the lists of the changed tiles, which have their slots, from the entries.
  void ListChanged(const Reaches& reaches, std::vector<std::vector<int>>& lists) const;
  void Gather(int scale);
  /// Shrinks each rectangle to the narrowed pixels of the changed tiles within it, and drops those with none.
  void Shrink();
  /// Sums, for the joins, what a pixel of each tile costs to draw: its copy, and the share of the tile that each quad
  /// from `firstDrawn` on fills there.
  void Weigh(int firstDrawn);
  /// What the pixels of a rectangle cost to draw, in pixels of a plain copy.
  double CostOf(const Rect& rect) const;
  void Join(int firstDrawn);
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
  /// What reaches into the tiles, and the same of the list before.
  Reaches reaches_;
  Reaches previousReaches_;
  /// The lists of the changed tiles, before and after, as places in the entries: those of a tile are at its slot.
  std::vector<int> slots_;
  std::vector<std::vector<int>> before_;
  std::vector<std::vector<int>> after_;
  std::vector<int> coversLeft_;
  /// For each changed tile, the whole pixels within it that can differ.
  std::vector<Rect> narrowed_;
  std::vector<Rect> rects_;
  /// What a pixel costs in each tile, summed from the top left over the tiles above and to the left: the sum of the
  /// tiles before column c and row r is at `r * (columns_ + 1) + c`.
  std::vector<double> costSums_;
  std::vector<double> tileCosts_;
  /// The parts that reach into each tile: those of tile i are `tileParts_[tileStart_[i]]` up to the next tile's.
  std::vector<int> tileStart_;
  std::vector<int> tileParts_;
  bool whole_ = true;
  bool newBackground_ = false;
};

}  // namespace kib
