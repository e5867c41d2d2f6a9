#pragma once

#include <vector>

#include "base/color.hpp"

namespace kib {

/// Colours and alphas at times from 0 to 1, blended in between. Keys may be in any order; without keys it is white.
struct Gradient {
  struct ColorKey {
    /// Its alpha is not used.
    Color color;
    float time = 0;
    bool operator==(const ColorKey&) const = default;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const AlphaKey&) const = default;
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  /// The colours, with their alphas, spread evenly.
  static Gradient Of(const std::vector<Color>& colors);

  Color Evaluate(float time) const;
  bool IsEmpty() const { return colorKeys.empty() && alphaKeys.empty(); }
  bool operator==(const Gradient&) const = default;
};

/// Time runs from left to right, from top to bottom, or from a centre outwards.
enum class GradientShape { Horizontal, Vertical, Radial };

}  // namespace kib
