#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// Marks one of its node's children, the buttons of `kit::Tabs`, as selected.
class TabBar final : public Component {
 public:
  int Selected() const { return selected_; }
  /// Only changes the look; an index out of range marks none.
  void Select(int index);
  Label& CaptionAt(int index) const;

 private:
  int selected_ = 0;
};

}  // namespace kib
