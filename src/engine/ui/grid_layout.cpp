/*
 * Measures a grid and places its children. Measuring and placing both take the number of columns
 * from ColumnCount, so they agree on the rows as long as they are given the same width.
 */
#include "engine/ui/grid_layout.hpp"

#include "base/math.hpp"

namespace kib {
namespace {

int LinesFor(int items, int perLine) { return (items + perLine - 1) / perLine; }

float Extent(int cells, float cell, float spacing) { return cells > 0 ? cells * (cell + spacing) - spacing : 0; }

}  // namespace

GridCells& GridLayout::EditCells() {
  GetNode().InvalidateLayout();
  return cells_;
}

std::optional<float> GridLayout::MeasureWidth() const {
  // When the columns depend on the width, there is no natural width to report.
  if (cells_.size.x <= 0 || (cells_.columns <= 0 && cells_.rows <= 0)) return std::nullopt;
  return Extent(ColumnCount(static_cast<int>(Items().size()), 0), cells_.size.x, Style().spacing.x) + Margins().x;
}

std::optional<float> GridLayout::MeasureHeight(float width) const {
  const int items = static_cast<int>(Items().size());
  return Extent(LinesFor(items, ColumnCount(items, width - Margins().x)), cells_.size.y, Style().spacing.y) +
         Margins().y;
}

void GridLayout::PlaceChildren() {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  const int columns = ColumnCount(count, Room().x);
  const Vec2 spacing = Style().spacing;

  Vec2 cell = cells_.size;
  // Three columns with spacing 10 in a room of 320 get 330 / 3 - 10 = 100 each.
  if (cell.x <= 0) cell.x = (Room().x + spacing.x) / columns - spacing.x;
  const Vec2 spare =
      Room() - Vec2{Extent(columns, cell.x, spacing.x), Extent(LinesFor(count, columns), cell.y, spacing.y)};
  const float left = Lead(Style().horizontal, spare.x);
  // Lead would centre a stretched grid, so that case starts at the top here.
  const float top = Style().vertical == Align::Stretch ? 0 : Lead(Style().vertical, spare.y);

  for (int index = 0; index < count; ++index) {
    const int row = index / columns;
    Place(*items[index], {left + (index % columns) * (cell.x + spacing.x), cell.x},
          {top + row * (cell.y + spacing.y), cell.y});
  }
}

int GridLayout::ColumnCount(int items, float roomWidth) const {
  constexpr float kTolerance = 0.01f;
  if (cells_.columns > 0) return cells_.columns;
  if (cells_.rows > 0) return std::max(1, LinesFor(items, cells_.rows));
  if (cells_.size.x <= 0) return 1;

  const float spacing = Style().spacing.x;
  // Adding one spacing makes up for the last cell, which has none after it. The tolerance keeps a
  // room of 319.995 from losing the third column of 100 with spacing 10.
  return std::max(1, TruncateToInt((roomWidth + spacing + kTolerance) / std::max(1.0f, cells_.size.x + spacing)));
}

}  // namespace kib
