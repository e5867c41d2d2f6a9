#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class GridLayout;

/// Sizes the cells of its node's grid, whose columns or rows are fixed in number, to fill the node.
class UIFlexibleGridController final : public Component {
 public:
  bool scaleOnlyOnStartup = true;
  /// Derives the cell height: the cell width times the node's width over its height at the start.
  bool keepAspectRatio = false;
  /// Otherwise cells are cut to whole units, and gaps take up the rest.
  bool keepSpacingZero = true;

 private:
  void Start() override;
  void Step() override;

  void NoteSize();
  int ConstraintCount() const;
  void UpdateCellSizes();

  Ref<GridLayout> glg;
  float lastWidth = 0;
  float lastHeight = 0;
  float cellAspectRatio = 1;
};

}  // namespace kib
