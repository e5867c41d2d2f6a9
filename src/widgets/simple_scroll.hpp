#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/template.hpp"
#include "widgets/simple_scroll_item.hpp"

namespace kib {

class ScrollBar;

/// A list of any length that keeps rows only for the items in view, so a frame costs the same however many there are.
/// Call `Initialize`, `FillWithData` and `Repaint(true)` once the items are ready. Views use `kit::VirtualList`.
class SimpleScroll final : public Component {
 public:
  using Items = std::vector<std::shared_ptr<SimpleScrollItem>>;

  /// Reads the sizes of the view and of the row template; only the first call counts.
  void Initialize();
  /// The list stays shared with the caller, who repaints after changing it.
  void FillWithData(std::shared_ptr<Items> items);
  void Repaint(bool deleteCache);

  /// An index out of range throws and changes nothing.
  void InsertItem(int index, std::shared_ptr<SimpleScrollItem> item);
  void DeleteItem(int index);
  /// `newIndex` counts after the removal.
  void RepositionItem(int oldIndex, int newIndex);

  /// Both ignore an index past the end.
  void FastForwardToIndex(int index);
  void SmoothMoveToIndex(int index, float timeInSeconds, bool lockUntilFinish);

  void DisableRows();
  void DeleteCachedRows();
  void DeleteCachedCanvasSize() { cachedfullcanvassize_ = 0; }

  /// Has a `SimpleScrollItemObject` on its root, anchored and pivoted on the leading edge of `Container`.
  Template ItemTemplate;
  Ref<Node> Container;
  Ref<ScrollBar> ScrollingBar;
  /// The end of each item's length that its row leaves free.
  float Spacing = 0;

  bool IsHorizontal = false;
  bool EnableMouseWheelScroll = true;
  bool EnableTouchScroll = true;
  float MouseScrollSensitivity = 0.1f;
  float TouchScrollSensitivity = 0.1f;
  float TouchScrollMomentumSpeed = 0.1f;
  float TouchScrollMomentumSlowDownSpeed = 0.1f;
  /// Sets the two sensitivities at every repaint, so that a list of any length keeps up with the finger.
  bool FitSensitivities = false;

 private:
  void Step() override;
  void OnHidden() override;
  void OnPointerEnter(const PointerEvent&) override { mouseover_ = true; }
  void OnPointerExit(const PointerEvent&) override { mouseover_ = false; }
  // Taken so that neither a button in a row nor a list around this one acts on them too.
  void OnDragBegin(const PointerEvent&) override {}
  void OnWheel(const PointerEvent&) override {}

  int ItemCount() const { return allItems ? static_cast<int>(allItems->size()) : 0; }
  float Along(Vec2 size) const { return IsHorizontal ? size.x : size.y; }
  /// Turns a distance from the view's leading edge into a coordinate.
  float ToPosition(double distance) const { return static_cast<float>(IsHorizontal ? distance : -distance); }

  void IndexItems();
  void MeasureItems();
  double CalculateFullCanvasSize();
  std::optional<float> CalculateScrollAmountForIndex(int index);
  bool IsItemVisibleOnPosition(float position, float size) const;
  void ScrollbarChanged();
  void DrawItemsAtPosition(double scrolled);
  void DrawItemAtPosition(float position, int index);
  SimpleScrollItemObject& GetFreeRowOrCreate(int index);
  SimpleScrollItemObject* GetRowForIndex(int index) const;
  void DisableUnusedRows(int first, int end);

  void FitControls();
  void ScrollTo(float value);
  void HandleMouseScroll();
  void HandleTouchScroll();
  void UpdateTouchScrollPosition();
  void UpdateTouchScrollMomentum();
  Routine Glide(float amount, float seconds);
  void StopAutoScroll() { autoscrollroutine_.Stop(); }
  void LockInput(bool locked);

  std::shared_ptr<Items> allItems;
  /// The summed sizes before each item, and at the end that of all.
  std::vector<double> itemStarts_{0};
  std::vector<Ref<SimpleScrollItemObject>> cachedRows;
  Vec2 itemRect;
  Vec2 containerRect;
  float defaultitemsize_ = 0;
  double cachedfullcanvassize_ = 0;

  bool initialized_ = false;
  bool mouseover_ = false;
  bool isdragging_ = false;
  bool islocked_ = false;
  RoutineHandle autoscrollroutine_;
  Vec2 dragstart_;
  float scrollbarbeforedrag_ = 0;
  float touchscrolllaststepsize_ = 0;
  float touchscrollvelocity_ = 0;
  float momentumtimeout_ = 0;
};

}  // namespace kib
