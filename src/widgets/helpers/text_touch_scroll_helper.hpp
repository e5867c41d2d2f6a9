#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class ScrollBar;
class TextInput;

/// Lets a finger scroll a text field of several lines: the further it is from where it came down, the faster.
class TextTouchScrollHelper final : public Component {
 public:
  Ref<ScrollBar> ScrollingBar;
  Ref<TextInput> InputField;

 private:
  void Step() override;
  void OnHidden() override;
  void OnPointerEnter(const PointerEvent&) override { mouseover_ = true; }
  void OnPointerExit(const PointerEvent&) override { mouseover_ = false; }

  bool MayStartDrag() const;
  void EndDrag();

  bool mouseover_ = false;
  bool isdragging_ = false;
  Vec2 dragstart_;
};

}  // namespace kib
