/*
 * Blends colours into the pixels and writes them as a PNG. Stamp and Draw share PaintAround, which
 * asks for a colour at each pixel near the pose and passes it to Paint. Colours are kept
 * unmultiplied by their alpha throughout.
 */
#include "media/canvas.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace kib::media {

void Canvas::Paint(int x, int y, Color color) {
  // Also keeps the division below from being 0 / 0 on a clear pixel.
  if (color.a <= 0) return;
  Color& pixel = At(x, y);
  // Half-opaque paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75, and the new colour gets
  // 0.5 / 0.75 of the mix.
  const float alpha = color.a + pixel.a * (1 - color.a);
  pixel = Mix(pixel, color, color.a / alpha).WithAlpha(alpha);
}

/// Paints `colorAt(x, y)` near the pose, with the position in the figure's own frame of radius 1.
void Canvas::PaintAround(Pose pose, auto colorAt) {
  const float centreX = pose.x + width_ / 2.0f - 0.5f;
  const float centreY = pose.y + height_ / 2.0f - 0.5f;
  // Whatever a figure has beyond this distance along either axis is cut off.
  const float reach = pose.radius * 1.3f + 2;
  const float cos = std::cos(pose.angle) / pose.radius;
  const float sin = std::sin(pose.angle) / pose.radius;
  for (int y = std::max<int>(0, centreY - reach); y < std::min<int>(height_, centreY + reach); ++y) {
    for (int x = std::max<int>(0, centreX - reach); x < std::min<int>(width_, centreX + reach); ++x) {
      Paint(x, y, colorAt((x - centreX) * cos + (y - centreY) * sin, (y - centreY) * cos - (x - centreX) * sin));
    }
  }
}

void Canvas::Stamp(Shape shape, Pose pose, Color color) {
  PaintAround(pose, [&](float x, float y) { return color.WithAlpha(color.a * Coverage(shape(x, y) * pose.radius)); });
}

void Canvas::Draw(const Canvas& picture, Pose pose) {
  const float half = picture.width_ / 2.0f;
  // How many picture pixels fall on one canvas pixel: a picture 160 wide at radius 20 gives 80 /
  // 20 = 4. When enlarging, the reach of 1 makes Average interpolate between neighbours.
  const float reach = std::max(1.0f, half / pose.radius);
  PaintAround(pose, [&](float x, float y) {
    return picture.Average(x * half + half - 0.5f, y * half + picture.height_ / 2.0f - 0.5f, reach);
  });
}

/// The colour around a point, with nearer pixels counting for more.
Color Canvas::Average(float x, float y, float reach) const {
  Color sum{0, 0, 0, 0};
  float total = 0;
  for (int row = std::ceil(y - reach); row < y + reach; ++row) {
    for (int column = std::ceil(x - reach); column < x + reach; ++column) {
      const float weight = (reach - std::abs(column - x)) * (reach - std::abs(row - y));
      total += weight;
      // The total already counts this weight, so places outside the picture act as clear and its
      // borders fade out.
      if (column < 0 || column >= width_ || row < 0 || row >= height_) continue;
      const Color pixel = pixels_[row * width_ + column];
      // Weighting by alpha keeps the black of clear pixels from darkening the edges.
      const float share = weight * pixel.a;
      sum = {sum.r + pixel.r * share, sum.g + pixel.g * share, sum.b + pixel.b * share, sum.a + share};
    }
  }
  return sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / total} : sum;
}

void Canvas::SavePng(const std::string& path) const {
  // The surface only points into these bytes, so they must outlive it.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Color& pixel : pixels_) {
    for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
      bytes.push_back(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    }
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace kib::media
