#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// Offers its node's pointer events to listeners, with click sounds if asked.
class SimpleMouseEventTrigger final : public Component {
 public:
  explicit SimpleMouseEventTrigger(bool sounds = false) : EnableButtonSoundEffects(sounds) {}

  Event<> PointerEnter;
  Event<> PointerExit;
  Event<> PointerDown;
  Event<> PointerUp;
  bool EnableButtonSoundEffects;

 private:
  void OnPointerEnter(const PointerEvent&) override { PointerEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { PointerExit.Raise(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace kib
