/*
 * Runs the compact leaderboard by keeping a scroll bar and a virtual list in step in both
 * directions. Dragging the bar jumps the list to a row through BarChanged, and once the list comes
 * to rest Step moves the bar to match. The ignoreScroll flag keeps the second path from setting
 * off the first.
 */
#include "menu/boards/improved_tops.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/math.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "widgets/simple_scroll_item.hpp"

namespace kib {
namespace {

constexpr float kPinnedOffset = -15;
constexpr int kBarSteps = 100;

}  // namespace

void ImprovedTops::Start() {
  VerticalBar->OnChanged.Add(Bind(*this, &ImprovedTops::BarChanged));
  List->ItemTemplate = TopTemplate;
  List->Initialize();
  List->FillWithData(lastList);
  List->Repaint(true);
}

void ImprovedTops::Step() {
  PinContent();
  const float scroll = List->ScrollingBar->Value();
  // The inner exchange tells whether the position changed since the last frame, the outer one
  // yields the previous answer. RepositionBar thus runs once, in the first still frame after a
  // movement.
  const bool wasMoving = std::exchange(isMoving, std::exchange(lastScroll_, scroll) != scroll);
  if (wasMoving && !isMoving) RepositionBar();
}

void ImprovedTops::PinContent() {
  const Vec2 lower = ContentRect->OffsetMin();
  const Vec2 upper = ContentRect->OffsetMax();
  // With a lower offset of -40 and an upper one of 10, both become -15; the horizontal offsets are
  // kept.
  if ((lower.y == 0 && upper.y == 0) || lower.y < kPinnedOffset) {
    ContentRect->SetOffsets({lower.x, kPinnedOffset}, {upper.x, kPinnedOffset});
  }
}

void ImprovedTops::RepositionBar() {
  const int last = static_cast<int>(lastList->size()) - 1;
  // An empty list gives -1 and a single row 0, which would be the divisor below.
  if (last < 1) return;
  // Starts at the last row, so the minimum over the active rows is the topmost one shown. With 41
  // rows and row 10 on top, the bar goes to 10 / 40 = 0.25.
  int index = last;
  for (const Node* row : ContentRect->Children()) {
    if (row->IsActive()) index = std::min(index, row->Get<SimpleScrollItemObject>().Index);
  }
  const float value = static_cast<float>(index) / last;
  // SetValue can raise OnChanged, and BarChanged would then move the list that the bar is only
  // following.
  ignoreScroll = true;
  VerticalBar->SetValue(value);
  ignoreScroll = false;
  Log::Debug("ScrollReposition: ({}/{}), {}", index, last, value);
}

void ImprovedTops::BarChanged(float value) {
  const int rowsPerStep = static_cast<int>(lastList->size()) / kBarSteps;
  if (!ignoreScroll) List->FastForwardToIndex(TruncateToInt(value * kBarSteps * rowsPerStep));
}

}  // namespace kib
