#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class QXMainMenu;

/// One button of the `QXMainMenu`: idle, highlighted under the pointer, or pressed in.
class QXMainMenuButton final : public Component {
 public:
  void Paint(const std::string& title);
  void ToggleActive(bool active);
  void TogglePush(bool pushed);

  Ref<Label> ActiveText;
  Ref<Label> InactiveText;
  Ref<Node> ActiveObject;
  Ref<QXMainMenu> Menu;
  /// The scale that `ActiveObject` is heading for.
  float ActualScale = 1;

 private:
  void Step() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { ToggleActive(false); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

}  // namespace kib
