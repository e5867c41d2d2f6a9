#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

/// Explains its node when the pointer comes: in a notify window in the phone form, else in the tooltip.
/// Views use `kit::Explained`.
class TooltipShower final : public Component {
 public:
  std::string Caption;
  std::string Description;

 private:
  void Step() override;
  void OnHidden() override { explained_ = false; }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  /// Set while a pointer that has had its window still rests on the node.
  bool explained_ = false;
};

}  // namespace kib
