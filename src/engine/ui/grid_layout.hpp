#pragma once

#include "engine/ui/layout.hpp"

namespace kib {

struct GridCells {
  /// With a width of 0 and a number of columns, the columns share the grid's width.
  Vec2 size{100, 100};
  /// At most one of the two is fixed. With neither, a row takes as many cells as fit.
  int columns = 0;
  int rows = 0;
};

/// Puts its children into equal cells, row by row from the top left.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(const GridCells& cells = {}, const LayoutStyle& style = {}) : Layout(style), cells_(cells) {}

  const GridCells& Cells() const { return cells_; }
  /// Do not keep the reference.
  GridCells& EditCells();

  std::optional<float> MeasureWidth() const override;
  std::optional<float> MeasureHeight(float width) const override;

 private:
  void PlaceChildren() override;
  int ColumnCount(int items, float roomWidth) const;

  GridCells cells_;
};

}  // namespace kib
