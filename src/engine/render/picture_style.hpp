#pragma once

#include <optional>

#include "engine/render/gradient.hpp"
#include "engine/render/shadow.hpp"
#include "engine/render/sprite.hpp"

namespace kib {

/// A corner radius that makes a pill of any rectangle, and a circle of a square.
constexpr float kFullyRound = 1e6f;

/// `Contain` shows the whole sprite and `Cover` fills the whole rectangle; both keep its proportions.
enum class SpriteFit { Contain, Cover, Stretch };

/// The radial fills start at the top.
enum class FillDirection { Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };

/// A line along the inside of the edge.
struct Outline {
  Color color;
  float width = 0;

  bool operator==(const Outline&) const = default;
};

/// Everything about a picture's look but its colour.
struct PictureStyle {
  /// Without one the picture is a plain shape.
  Sprite sprite;
  SpriteFit fit = SpriteFit::Contain;
  /// The borders of the sprite, in its own units, that keep their size while the rest is stretched.
  Insets slices;
  /// Cuts a sprite too.
  float cornerRadius = 0;
  /// Softens a plain shape, as it does a shadow.
  float blur = 0;
  /// Keeps its own colour, so a clear picture can be just an outline.
  Outline outline;
  /// A light line along the top edge only.
  Outline highlight;
  /// Of the rounded rectangle, not of the sprite's outline. It and the highlight fade with the picture's colour.
  Shadow shadow;
  /// Multiplies the colour.
  Gradient gradient;
  GradientShape gradientShape = GradientShape::Horizontal;
  /// Of a radial gradient, in fractions of the rectangle from its bottom left corner.
  Vec2 gradientCenter{0.5f, 0.5f};
  Vec2 gradientRadius{0.5f, 0.5f};
  /// A plain rounded shape keeps its round end when filled in a straight direction.
  float fillAmount = 1;
  FillDirection fillDirection = FillDirection::Rightwards;
  /// Where a slanted band of light is on its way across, from 0 to 1. At either end it is out of sight.
  float shine = 0;

  bool operator==(const PictureStyle&) const = default;
};

}  // namespace kib
