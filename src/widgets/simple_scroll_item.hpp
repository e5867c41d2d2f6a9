#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace kib {

class SimpleScroll;

/// Base of the plain records that a `SimpleScroll` lists.
struct SimpleScrollItem {
  virtual ~SimpleScrollItem() = default;

  int ItemIndex = 0;
  /// Its leading edge when it was last laid out: at a repaint, or while it was in view.
  float ItemCanvasPosition = 0;
  /// Its length along the list; 0 stands for that of the row template.
  float ItemSize = 0;
};

/// Base of the component on the root of a `SimpleScroll` row.
class SimpleScrollItemObject : public Component {
 public:
  /// Paints the row from `MyItem`. Called after every placement, also when the item is the same as before.
  virtual void OnItemRedraw() = 0;

  int Index = 0;
  std::shared_ptr<SimpleScrollItem> MyItem;
  Ref<SimpleScroll> MyScroll;
};

}  // namespace kib
