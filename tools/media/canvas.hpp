#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "media/shapes.hpp"

namespace kib::media {

/// Where a figure goes: its centre and radius in pixels, and its clockwise turn in radians.
struct Pose {
  float x;
  float y;
  float radius;
  float angle = 0;
};

/// How much of a pixel a figure covers, from the pixel's distance to its edge.
inline float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

inline Color Mix(Color from, Color to, float part) {
  return {from.r + (to.r - from.r) * part, from.g + (to.g - from.g) * part, from.b + (to.b - from.b) * part,
          from.a + (to.a - from.a) * part};
}

/// A picture being painted, clear at first. y is down.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height, Color{0, 0, 0, 0}) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color& At(int x, int y) { return pixels_[y * width_ + x]; }

  /// Paints `colorAt(x, y)` over every pixel. The position is measured from the centre.
  void Shade(auto colorAt) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) Paint(x, y, colorAt(x + 0.5f - width_ / 2.0f, y + 0.5f - height_ / 2.0f));
    }
  }
  void Paint(int x, int y, Color color);
  /// The pose is measured from the centre, here and in `Draw`.
  void Stamp(Shape shape, Pose pose, Color color);
  /// Draws a picture with a width of twice the pose's radius.
  void Draw(const Canvas& picture, Pose pose);

  void SavePng(const std::string& path) const;

 private:
  void PaintAround(Pose pose, auto colorAt);
  Color Average(float x, float y, float reach) const;

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace kib::media
