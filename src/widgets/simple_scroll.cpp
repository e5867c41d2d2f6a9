/*
 * Item sizes are summed into start offsets, the bar's value is turned into a scrolled distance,
 * and drawing runs from the first item that reaches into the view to the first one beyond it. Rows
 * come from a pool, found by item index or reused once inactive. `Initialize` must precede
 * `FillWithData`, because it measures the template that gives items without a size their default.
 * Offsets, indices and the cached scroll range all depend on the shared list, which is why a
 * change to it calls for `Repaint(true)`.
 */
#include "widgets/simple_scroll.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/stage.hpp"
#include "engine/ui/scroll_bar.hpp"

namespace kib {
namespace {

void RequireIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range(fmt::format("The list has no place {}", index));
}

}  // namespace

void SimpleScroll::Initialize() {
  if (initialized_) return;
  ScrollingBar->SetValue(0);
  ScrollingBar->OnChanged.Add(*this, [this](float) { ScrollbarChanged(); });

  Node& sample = ItemTemplate.Instantiate(*Container);
  Stage::Root().UpdateLayout();
  itemRect = sample.Size();
  containerRect = Container->Size();
  defaultitemsize_ = Along(itemRect) + Spacing;
  sample.SetActive(false);
  sample.Destroy();
  initialized_ = true;
}

void SimpleScroll::FillWithData(std::shared_ptr<Items> items) {
  allItems = std::move(items);
  if (!allItems) return;
  IndexItems();
  MeasureItems();
}

void SimpleScroll::Repaint(bool deleteCache) {
  if (!allItems) return;
  if (deleteCache) {
    DeleteCachedCanvasSize();
    IndexItems();
    DeleteCachedRows();
  }
  MeasureItems();
  FitControls();

  const double scrolled = CalculateFullCanvasSize() * ScrollingBar->Value();
  // Drawing updates only the positions of items in view, so a repaint sets them for the whole
  // list; plain scrolling leaves the others as they were.
  for (int index = 0; index < ItemCount(); ++index) {
    (*allItems)[index]->ItemCanvasPosition = ToPosition(itemStarts_[index] - scrolled);
  }
  DrawItemsAtPosition(scrolled);
}

void SimpleScroll::InsertItem(int index, std::shared_ptr<SimpleScrollItem> item) {
  // An insert may also go behind the last item, so a list of 3 accepts 0 to 3. Without a list the
  // count of 0 rejects every index.
  RequireIndex(index, allItems ? ItemCount() + 1 : 0);
  allItems->insert(allItems->begin() + index, std::move(item));
  Repaint(true);
}

void SimpleScroll::DeleteItem(int index) {
  RequireIndex(index, ItemCount());
  allItems->erase(allItems->begin() + index);
  Repaint(true);
}

void SimpleScroll::RepositionItem(int oldIndex, int newIndex) {
  RequireIndex(oldIndex, ItemCount());
  RequireIndex(newIndex, ItemCount());
  // Both indices are checked before anything is removed, so a throw leaves the list whole. Moving
  // 0 to 2 in A, B, C first leaves B, C and then gives B, C, A.
  auto item = (*allItems)[oldIndex];
  allItems->erase(allItems->begin() + oldIndex);
  InsertItem(newIndex, std::move(item));
}

void SimpleScroll::DisableRows() {
  for (const auto& row : cachedRows) row->SetActive(false);
}

void SimpleScroll::DeleteCachedRows() {
  DisableRows();
  for (const auto& row : std::exchange(cachedRows, {})) row->GetNode().Destroy();
}

void SimpleScroll::IndexItems() {
  int index = 0;
  for (const auto& item : *allItems) {
    item->ItemIndex = index++;
    if (item->ItemSize == 0) item->ItemSize = defaultitemsize_;
  }
}

void SimpleScroll::MeasureItems() {
  // Sizes of 50, 50 and 80 give 0, 50, 100, 180. The extra last entry is the total, and an item's
  // end is the next item's start.
  itemStarts_.assign(1, 0);
  for (const auto& item : *allItems) itemStarts_.push_back(itemStarts_.back() + item->ItemSize);
}

double SimpleScroll::CalculateFullCanvasSize() {
  // The caller may have changed the list that it shares.
  if (std::ssize(itemStarts_) != ItemCount() + 1) MeasureItems();
  // The range is what does not fit: 180 of items in a view of 100 leaves 80. As 0 also marks an
  // empty cache, a list that fits is worked out again at each call.
  if (cachedfullcanvassize_ == 0) cachedfullcanvassize_ = std::max(0.0, itemStarts_.back() - Along(containerRect));
  return cachedfullcanvassize_;
}

std::optional<float> SimpleScroll::CalculateScrollAmountForIndex(int index) {
  if (!allItems || index >= ItemCount()) return std::nullopt;
  const double fullSize = CalculateFullCanvasSize();
  // Late items can start beyond the range, so a start of 100 over a range of 80 gives 1.25. A
  // negative index counts as the first item.
  return fullSize == 0 ? 0 : static_cast<float>(itemStarts_[std::max(index, 0)] / fullSize);
}

bool SimpleScroll::IsItemVisibleOnPosition(float position, float size) const {
  if (IsHorizontal) return position + size >= 0 && position < containerRect.x;
  // Vertical positions fall below zero going down. In a view 100 high, an item of 50 at 30 ends at
  // -20 and still shows, while one at -120 does not.
  return position - size <= 0 && position >= -containerRect.y;
}

void SimpleScroll::ScrollbarChanged() {
  if (allItems) DrawItemsAtPosition(CalculateFullCanvasSize() * ScrollingBar->Value());
}

void SimpleScroll::DrawItemsAtPosition(double scrolled) {
  const auto itemEnds = itemStarts_.begin() + 1;
  // The search goes over the ends, not the starts: with ends at 50, 100 and 180 and 60 scrolled,
  // it stops at 100, so item 1 comes first, partly cut off.
  const int first = static_cast<int>(std::lower_bound(itemEnds, itemStarts_.end(), scrolled) - itemEnds);
  int index = first;
  for (; index < ItemCount(); ++index) {
    const float position = ToPosition(itemStarts_[index] - scrolled);
    // The first item skips the test, since rounding to `float` could put it just outside and end
    // the loop with nothing drawn.
    if (index > first && !IsItemVisibleOnPosition(position, (*allItems)[index]->ItemSize)) break;
    DrawItemAtPosition(position, index);
  }
  // Rows are released only after drawing, so none that still shows an item in view is taken for
  // another one meanwhile.
  DisableUnusedRows(first, index);
}

void SimpleScroll::DrawItemAtPosition(float position, int index) {
  SimpleScrollItemObject& row = GetFreeRowOrCreate(index);
  row.MyScroll = this;
  row.MyItem = (*allItems)[index];
  row.MyItem->ItemCanvasPosition = position;

  Node& node = row.GetNode();
  const float length = row.MyItem->ItemSize - Spacing;
  node.SetActive(true);
  if (IsHorizontal) {
    node.SetRelativeSize({length, node.RelativeSize().y});
    node.SetAnchoredPosition({position, node.AnchoredPosition().y});
  } else {
    node.SetRelativeSize({node.RelativeSize().x, length});
    node.SetAnchoredPosition({node.AnchoredPosition().x, position});
  }
  row.OnItemRedraw();
}

SimpleScrollItemObject& SimpleScroll::GetFreeRowOrCreate(int index) {
  // A row that already has the index goes first, even an inactive one. That keeps an item on its
  // row while it scrolls, and keeps two rows from holding the same index.
  if (SimpleScrollItemObject* row = GetRowForIndex(index)) return *row;
  const auto free = std::ranges::find_if(cachedRows, [](const auto& row) { return !row->IsActive(); });
  SimpleScrollItemObject& row =
      free != cachedRows.end() ? **free
                               : *cachedRows.emplace_back(ItemTemplate.Instantiate<SimpleScrollItemObject>(*Container));
  row.Index = index;
  return row;
}

SimpleScrollItemObject* SimpleScroll::GetRowForIndex(int index) const {
  const auto found = std::ranges::find_if(cachedRows, [index](const auto& row) { return row->Index == index; });
  return found == cachedRows.end() ? nullptr : found->Get();
}

void SimpleScroll::DisableUnusedRows(int first, int end) {
  for (const auto& row : cachedRows) {
    if (row->Index < first || row->Index >= end) row->SetActive(false);
  }
}

}  // namespace kib
