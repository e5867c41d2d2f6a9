#pragma once

#include "engine/ui/control.hpp"

namespace kib {

/// Reports clicks of the primary button. It has no look of its own.
class Button : public Control {
 public:
  Event<> OnClick;

 protected:
  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) OnClick.Raise();
  }
};

}  // namespace kib
