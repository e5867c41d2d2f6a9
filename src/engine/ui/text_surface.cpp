#include "engine/ui/text_surface.hpp"

#include <algorithm>
#include <cmath>

#include "base/math.hpp"

namespace kib {
namespace {

/// Translucent ink is meant to be quieter, so less is asked of it.
constexpr float kContrastOfClearInk = 3;
constexpr float kContrastOfOpaqueInk = 7;
/// Bold white letters read well enough on a strong colour, and look better there than dark ones.
constexpr float kLeastContrastOfWhite = 3.5f;
constexpr Color kDeepShade{0.14f, 0.14f, 0.2f};
constexpr int kSteps = 16;

float Luminance(Color color) {
  const auto linear = [](float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastOn(Color surface, Color ink) {
  constexpr float kFlare = 0.05f;
  const float behind = Luminance(surface) + kFlare;
  const float shown = Luminance(Lerp(surface, ink, ink.a)) + kFlare;
  return std::max(behind / shown, shown / behind);
}

}  // namespace

TextSurface::TextSurface(Color from, Color to) : from_(from), to_(to) {
  if (Contrast(Color{}) < kLeastContrastOfWhite) strongestInk_ = Lerp(from, to, 0.5f) * kDeepShade;
}

float TextSurface::Contrast(Color ink) const { return std::min(ContrastOn(from_, ink), ContrastOn(to_, ink)); }

Color TextSurface::Legible(Color ink) const {
  const float wanted = Lerp(kContrastOfClearInk, kContrastOfOpaqueInk, ink.a);
  if (Contrast(ink) >= wanted) return ink;

  // An ink on the wrong side of the surface would only turn grey on its way across.
  const float behind = Luminance(from_);
  if ((Luminance(ink) < behind) != (Luminance(strongestInk_) < behind)) ink = strongestInk_.WithAlpha(ink.a);
  for (int step = 0; step < kSteps; ++step) {
    const Color stronger = Lerp(ink, strongestInk_, static_cast<float>(step) / kSteps);
    if (Contrast(stronger) >= wanted) return stronger;
  }
  return strongestInk_;
}

}  // namespace kib
