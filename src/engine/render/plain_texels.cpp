#include "engine/render/plain_texels.hpp"

#include <cmath>

#include "platform/bitmap.hpp"

namespace kib {
namespace {

constexpr int kBits = 64;
/// How far the corners that the rasteriser interpolates may stray from those given, in texels.
constexpr float kStray = 1 / 64.0f;

bool IsPlain(Pixel pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255 && pixel.a == 255; }

}  // namespace

void PlainTexels::AddPage(int width, int height) {
  pages_.push_back(
      {width, height, std::vector<std::uint64_t>((static_cast<std::size_t>(width) * height + kBits - 1) / kBits)});
}

bool PlainTexels::Page::Plain(int column, int row) const {
  if (column < 0 || row < 0 || column + 1 >= width || row + 1 >= height) return false;
  const std::size_t bit = static_cast<std::size_t>(row) * width + column;
  return squares[bit / kBits] >> (bit % kBits) & 1;
}

void PlainTexels::Note(int page, int x, int y, const Bitmap& bitmap) {
  Page& target = pages_.at(page);
  const int width = bitmap.Width();
  // Whether each texel of a row and the one to its right are both plain, for this row and the one below.
  std::vector<bool> above(width);
  std::vector<bool> below(width);
  const auto pairs = [&](int row, std::vector<bool>& plain) {
    const Pixel* pixels = bitmap.Data() + static_cast<std::ptrdiff_t>(row) * width;
    for (int column = 0; column + 1 < width; ++column)
      plain[column] = IsPlain(pixels[column]) && IsPlain(pixels[column + 1]);
  };
  if (bitmap.Height() > 0) pairs(0, below);
  for (int row = 0; row + 1 < bitmap.Height(); ++row) {
    above.swap(below);
    pairs(row + 1, below);
    for (int column = 0; column + 1 < width; ++column) {
      if (!above[column] || !below[column]) continue;
      const std::size_t bit = static_cast<std::size_t>(y + row) * target.width + x + column;
      target.squares[bit / kBits] |= std::uint64_t{1} << (bit % kBits);
    }
  }
}

bool PlainTexels::Covers(int page, const Rect& uv) const {
  if (page < 0 || page >= std::ssize(pages_) || !std::isfinite(uv.x + uv.y + uv.width + uv.height)) return false;
  const Page& texels = pages_[page];
  // The square of a point lies between the centres of the texels on either side of it.
  const auto squares = [](float from, float to, int side) {
    return std::pair{static_cast<int>(std::floor(from * side - 0.5f - kStray)),
                     static_cast<int>(std::floor(to * side - 0.5f + kStray))};
  };
  const auto [left, right] = squares(uv.x, uv.Max().x, texels.width);
  const auto [top, bottom] = squares(uv.y, uv.Max().y, texels.height);
  if (right - left > 1 || bottom - top > 1) return false;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (!texels.Plain(column, row)) return false;
    }
  }
  return true;
}

}  // namespace kib
