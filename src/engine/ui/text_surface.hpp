#pragma once

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

/// Tells the label on its node what lies behind it, so that the label draws its own colour and those of its tags with
/// enough contrast. The label still reads back what was set. Add it before the label is first drawn.
class TextSurface final : public Component {
 public:
  /// The two ends of a gradient, or one colour twice.
  TextSurface(Color from, Color to);

  /// The ink itself where it can be read; else one that is nearer to white, or to a deep shade of the surface.
  Color Legible(Color ink) const;
  /// From 1 (invisible) to 21 (black on white), at the worse end of the surface.
  float Contrast(Color ink) const;

 private:
  Color from_;
  Color to_;
  Color strongestInk_;
};

}  // namespace kib
