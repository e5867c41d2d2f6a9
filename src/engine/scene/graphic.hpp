#pragma once

#include <optional>

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Painter;

/// A component that is drawn in its node's rectangle and that the pointer can hit.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Draws in the node's own space.
  virtual void Paint(Painter& painter) = 0;
  /// The one colour that it fills its node's rectangle with, when it draws nothing else.
  virtual std::optional<Color> PlainFill() const { return std::nullopt; }

  /// Whether it catches the pointer, even when transparent.
  bool TakesHits = false;
  /// How far beyond its rectangle it does so.
  float HitMargin = 0;

 private:
  Graphic* AsGraphic() final { return this; }

  Color color_;
};

/// Catches the pointer and draws nothing.
class HitArea final : public Graphic {
 public:
  HitArea() { TakesHits = true; }
  void Paint(Painter&) override {}
};

}  // namespace kib
