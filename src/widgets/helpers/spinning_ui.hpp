#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/time.hpp"

namespace kib {

/// Turns its node counter-clockwise at `Speed` degrees a second.
class SpinningUI final : public Component {
 public:
  explicit SpinningUI(float speed = 0) : Speed(speed) {}

  float Speed;

 private:
  static constexpr float kFullTurn = 360;

  void Step() override { GetNode().SetAngle(Repeat(GetNode().Angle() + Speed * Time::Delta(), kFullTurn)); }
};

}  // namespace kib
