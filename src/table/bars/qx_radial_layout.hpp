#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Spreads its node's children evenly on an arc. Angles are in degrees, counter-clockwise from the right.
class QXRadialLayout : public Component {
 public:
  void CalculateRadial();

  float fDistance = 0;
  /// Only the span between these two counts.
  float MinAngle = 0;
  float MaxAngle = 0;
  float StartAngle = 0;
  /// Other than 1, it makes the circle an ellipse.
  float HorizontalMultipilier = 1;

 protected:
  virtual void OnPlaced(Node& /*child*/) {}

 private:
  void OnShown() override { CalculateRadial(); }
  void Arrange() override { CalculateRadial(); }
};

}  // namespace kib
