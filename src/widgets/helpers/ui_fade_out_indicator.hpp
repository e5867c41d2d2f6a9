#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// Makes its node's picture pulse in alpha and scale, once every 2 ÷ `Speed` seconds.
class UIFadeOutIndicator final : public Component {
 public:
  explicit UIFadeOutIndicator(float speed = 2, float scaleDelta = 0) : Speed(speed), ScaleDelta(scaleDelta) {}

  float Speed;
  float ScaleDelta;
  /// The pulse of the last frame, from 0 to 1.
  float ActualDelta = 0;
  Ref<Picture> TargetGraphics;

 private:
  void Start() override;
  void Step() override;
};

}  // namespace kib
