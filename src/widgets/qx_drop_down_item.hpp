#pragma once

#include "engine/ui/label.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {

/// Colours the label of a drop-down's row as the pointer comes, presses and goes.
class QXDropDownItem final : public Component {
 public:
  Ref<Label> ItemText;
  Ref<QXDropDown> Menu;

 private:
  void OnPointerEnter(const PointerEvent&) override { ItemText->SetColor(Menu->HoverColor); }
  void OnPointerExit(const PointerEvent&) override { ItemText->SetColor(Menu->NormalColor); }
  void OnPointerDown(const PointerEvent&) override { ItemText->SetColor(Menu->DownColor); }
  void OnPointerUp(const PointerEvent&) override { ItemText->SetColor(Menu->HoverColor); }
};

}  // namespace kib
