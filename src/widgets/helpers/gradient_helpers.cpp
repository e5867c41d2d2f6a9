/*
 * Blends two gradients by sampling both at the key times of either, so they need not have the same
 * number of keys. Each time taken gives the result one colour key and one alpha key.
 */
#include "widgets/helpers/gradient_helpers.hpp"

#include <algorithm>

#include "base/math.hpp"

namespace kib::GradientHelpers {
namespace {

template <class Keys>
void AddTimes(std::vector<float>& times, const Keys& first, const Keys& second) {
  for (const Keys* keys : {&first, &second}) {
    for (const auto& key : *keys) {
      // A time that both gradients use is taken once: keys at 0 and 0.5 joined by keys at 0 and 1
      // give 0, 0.5 and 1.
      if (std::ranges::count(times, key.time) == 0) times.push_back(key.time);
    }
  }
}

// The flags leave out key times, not values: with `noAlpha`, alpha is still blended at the times
// of the colour keys.
Gradient Blend(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
  std::vector<float> times;
  if (!noColor) AddTimes(times, a.colorKeys, b.colorKeys);
  if (!noAlpha) AddTimes(times, a.alphaKeys, b.alphaKeys);

  Gradient blend;
  for (const float time : times) {
    const Color color = kib::Lerp(a.Evaluate(time), b.Evaluate(time), Clamp01(t));
    // The colour key is made opaque because the alpha goes into its own key at the same time.
    blend.colorKeys.push_back({color.WithAlpha(1), time});
    blend.alphaKeys.push_back({color.a, time});
  }
  return blend;
}

}  // namespace

Gradient Lerp(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, false, false); }

Gradient LerpNoAlpha(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, true, false); }

Gradient LerpNoColor(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, false, true); }

}  // namespace kib::GradientHelpers
