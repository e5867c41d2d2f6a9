#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/geometry.hpp"

namespace kib {

/// A colour in four bytes; the alpha is not multiplied in.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return Color::Bytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
class Bitmap {
 public:
  /// No picture from outside may be wider or higher than this.
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads PNG, JPEG or SVG, told apart by content. Nothing for other, damaged or oversized data.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// The size that an SVG document gives itself. Nothing for other data or an oversized document.
  static std::optional<Vec2> SvgSize(std::string_view bytes);
  /// Draws an SVG document as large as fits in the given size. Text elements and filters are not drawn.
  static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

  std::string EncodePng() const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }

  Bitmap Resized(int width, int height) const;
  /// Lays `other` over this picture, with its top left corner at the given place.
  void Blend(const Bitmap& other, int left, int top, Color tint = {});

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace kib
