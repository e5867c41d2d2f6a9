#include "platform/bitmap.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/math.hpp"

namespace kib {
namespace {

/// Rounds half away from zero, as `std::lround` does, without a call for each channel: taking the whole part off a
/// number from 0 to 255 leaves its fraction exactly.
std::uint8_t ToByte(float channel) {
  const float scaled = Clamp01(channel) * 255;
  const int whole = static_cast<int>(scaled);
  return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

/// Red, green and blue weighted by the alpha, then the alpha: clear pixels must not darken their neighbours.
using Weighted = std::array<float, 4>;

/// The source pixels that make one pixel of a resized row or column.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

float CatmullRom(float distance) {
  const float x = std::abs(distance);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

std::vector<Taps> TapsFor(int from, int to) {
  const float step = static_cast<float>(from) / to;
  const float stretch = std::max(step, 1.0f);
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const float center = (i + 0.5f) * step - 0.5f;
    const int last = std::min(from - 1, static_cast<int>(center + 2 * stretch));
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(center - 2 * stretch)));
    float sum = 0;
    for (int source = taps.first; source <= last; ++source) {
      sum += taps.weights.emplace_back(CatmullRom((source - center) / stretch));
    }
    for (float& weight : taps.weights) weight /= sum;
  }
  return all;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Resized(int width, int height) const {
  if (width == width_ && height == height_) return *this;
  Bitmap result(width, height);
  if (IsEmpty() || result.IsEmpty()) return result;

  const auto columns = TapsFor(width_, width);
  const auto rows = TapsFor(height_, height);
  std::vector<Weighted> line;
  for (int y = 0; y < height; ++y) {
    line.assign(width_, {});
    const Pixel* source = Data() + rows[y].first * width_;
    for (const float weight : rows[y].weights) {
      for (Weighted& sum : line) {
        const Pixel pixel = *source++;
        const float alpha = pixel.a * weight;
        sum = {sum[0] + pixel.r * alpha, sum[1] + pixel.g * alpha, sum[2] + pixel.b * alpha, sum[3] + alpha};
      }
    }
    for (int x = 0; x < width; ++x) {
      Weighted sum{};
      const Weighted* part = &line[columns[x].first];
      for (const float weight : columns[x].weights) {
        for (int channel = 0; channel < 4; ++channel) sum[channel] += (*part)[channel] * weight;
        ++part;
      }
      if (sum[3] <= 0) continue;
      const float full = sum[3] * 255;
      result.At(x, y) = Pixel::From({sum[0] / full, sum[1] / full, sum[2] / full, sum[3] / 255});
    }
  }
  return result;
}

void Bitmap::Blend(const Bitmap& other, int left, int top, Color tint) {
  // Over a clear pixel an untinted one comes out as it is, so it is only copied.
  const bool untinted = tint == Color{};
  for (int y = std::max(0, top); y < std::min(height_, top + other.height_); ++y) {
    for (int x = std::max(0, left); x < std::min(width_, left + other.width_); ++x) {
      const Pixel source = other.At(x - left, y - top);
      if (untinted && At(x, y) == Pixel{}) {
        if (source.a != 0) At(x, y) = source;
        continue;
      }
      const Color above = source.ToColor() * tint;
      if (above.a <= 0) continue;
      const Color below = At(x, y).ToColor();
      const float alpha = above.a + below.a * (1 - above.a);
      At(x, y) = Pixel::From(Lerp(below, above, above.a / alpha).WithAlpha(alpha));
    }
  }
}

}  // namespace kib
