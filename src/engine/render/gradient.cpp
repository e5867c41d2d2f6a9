/*
 * Blends colours and alphas separately, each by one scan for the nearest keys on either side of
 * the time, so neither list needs sorting.
 */
#include "engine/render/gradient.hpp"

#include "base/math.hpp"

namespace kib {
namespace {

template <class Key, class Value>
Value Between(const std::vector<Key>& keys, Value Key::* value, float time) {
  const Key* before = nullptr;
  const Key* after = nullptr;
  for (const Key& key : keys) {
    if (key.time <= time) {
      // Of keys at one time, the last listed wins here, the first listed below.
      if (!before || key.time >= before->time) before = &key;
    } else if (!after || key.time < after->time) {
      after = &key;
    }
  }
  if (!before && !after) return Key{}.*value;
  if (!before || !after) return (before ? before : after)->*value;
  // The divisor is above zero: `before` is at or before `time`, `after` past it.
  return Lerp(before->*value, after->*value, (time - before->time) / (after->time - before->time));
}

}  // namespace

Gradient Gradient::Of(const std::vector<Color>& colors) {
  Gradient gradient;
  for (const Color& color : colors) {
    // Three colours get 0, 0.5 and 1; the least divisor of 1 spares a single colour 0 / 0.
    const float time = gradient.colorKeys.size() / std::max(colors.size() - 1.0f, 1.0f);
    gradient.colorKeys.push_back({color.WithAlpha(1), time});
    gradient.alphaKeys.push_back({color.a, time});
  }
  return gradient;
}

Color Gradient::Evaluate(float time) const {
  return Between(colorKeys, &ColorKey::color, time).WithAlpha(Between(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace kib
