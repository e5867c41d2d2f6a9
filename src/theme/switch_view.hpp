#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Slides the knob and colours the track of a `kit::SwitchLook` to show `On`.
class SwitchView final : public Component {
 public:
  /// From the middle of the track to either stop.
  static constexpr float kKnobTravel = 21;

  explicit SwitchView(bool on = false) : On(on) {}

  bool On;

 private:
  void OnShown() override { settled_ = false; }
  void Start() override { Animate(); }
  void Animate() override;

  float position_ = 0;
  bool settled_ = false;
};

}  // namespace kib
