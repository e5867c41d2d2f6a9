#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.hpp"

namespace kib {

class Bitmap;

/// Where the pages of an atlas are plain opaque white. What is drawn from there takes its vertices' colour alone, as
/// if it had no texture.
class PlainTexels {
 public:
  void AddPage(int width, int height);
  /// Notes the plain texels of pixels that went into a page with their top left corner there.
  void Note(int page, int x, int y, const Bitmap& bitmap);
  /// Whether filtering mixes only plain white texels of the page at every point of `uv`. Only a spot about a texel
  /// across is looked at: a larger one never counts, as a picture's plain parts are points of it.
  bool Covers(int page, const Rect& uv) const;

 private:
  /// For each square between the centres of four texels, whether all four are plain white: filtering at a point mixes
  /// the four texels of the square that it lies in.
  struct Page {
    int width = 0;
    int height = 0;
    std::vector<std::uint64_t> squares;

    bool Plain(int column, int row) const;
  };

  std::vector<Page> pages_;
};

}  // namespace kib
