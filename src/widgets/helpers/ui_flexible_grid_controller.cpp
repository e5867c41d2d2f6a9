/*
 * The cell size is the node's size divided by the larger of the grid's column and row counts. It
 * is set at the start and, unless `scaleOnlyOnStartup` holds, whenever the node's size changes.
 * `NoteSize` must run before `UpdateCellSizes`, which reads the noted size, while `Step` compares
 * against it to detect the next change.
 */
#include "widgets/helpers/ui_flexible_grid_controller.hpp"

#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/grid_layout.hpp"

namespace kib {

void UIFlexibleGridController::Start() {
  glg = GetNode().TryGet<GridLayout>();
  if (!glg) {
    Log::Error("There is no grid to fit at {}", GetNode().Path());
    return;
  }
  Stage::Root().UpdateLayout();
  NoteSize();
  if (lastWidth > 0 && lastHeight > 0) cellAspectRatio = lastWidth / lastHeight;
  if (ConstraintCount() > 0) {
    UpdateCellSizes();
  } else {
    Log::Warning("The grid at {} fixes neither columns nor rows, and needs no fitting", GetNode().Path());
  }
}

void UIFlexibleGridController::Step() {
  if (scaleOnlyOnStartup || !glg || GetNode().Size() == Vec2{lastWidth, lastHeight}) return;
  NoteSize();
  if (ConstraintCount() > 0) UpdateCellSizes();
}

void UIFlexibleGridController::NoteSize() {
  lastWidth = GetNode().Size().x;
  lastHeight = GetNode().Size().y;
}

int UIFlexibleGridController::ConstraintCount() const { return std::max(glg->Cells().columns, glg->Cells().rows); }

void UIFlexibleGridController::UpdateCellSizes() {
  const auto count = static_cast<float>(ConstraintCount());
  const Vec2 size{lastWidth, lastHeight};
  Vec2 cell = size / count;
  if (cell.x == 0 || cell.y == 0) {
    Log::Error("Invalid width ({0}) or height ({1}) at {2}", cell.x, cell.y, GetNode().Path());
    return;
  }
  if (!keepSpacingZero) cell = {std::trunc(cell.x), std::trunc(cell.y)};
  if (keepAspectRatio) cell.y = cell.x * cellAspectRatio;
  glg->EditCells().size = cell;
  // Across 100 units, 3 cells are cut to 33 each and the 2 gaps share the last unit, 0.5 apiece. A
  // count of 1 has no gap and would divide by zero.
  glg->EditStyle().spacing = keepSpacingZero || count == 1 ? Vec2() : (size - cell * count) / (count - 1);
}

}  // namespace kib
