#pragma once

#include "engine/scene/component.hpp"

namespace kib {

/// A plain animated call button: its node's picture shows and grows under the pointer. It sends nothing itself.
class VokButton final : public Component {
 public:
  void ShowMyself();
  void UsedAnimation();

  /// What the hover and the squeeze scale; the button's own node unless set.
  Ref<Node> rect;

 private:
  void Step() override;
  void OnPointerEnter(const PointerEvent&) override { SetHovered(true); }
  void OnPointerExit(const PointerEvent&) override { SetHovered(false); }
  void SetHovered(bool hovered);
  Node& Scaled() const { return rect ? *rect : GetNode(); }
  Routine Squeeze();

  float assignedScale = 1;
  bool mouseOver = false;
};

}  // namespace kib
