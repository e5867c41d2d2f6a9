/*
 * Builds a virtual list as one node with a clipped viewport and an edge bar, both joined to a new
 * `SimpleScroll`. The row template runs the caller's builder first and pins the root afterwards,
 * so the fixed row length wins over what the builder chose.
 */
#include "theme/kit.hpp"
#include "widgets/simple_scroll.hpp"
#include "widgets/widget_kit.hpp"

namespace kib::kit {
namespace {

constexpr float kThrowBraking = 0.3f;

/// Lays a row across the whole list, on its leading edge.
void PinRow(Node& row, float length, bool horizontal) {
  // Sizing to content would compete with the size set below.
  if (auto* fitter = row.TryGet<SizeToContent>()) fitter->Width = fitter->Height = false;
  // The anchors stretch the row across the list, so the zero in its relative size means the full
  // breadth.
  row.SetAnchors(horizontal ? Anchor::BottomLeft : Anchor::TopLeft, horizontal ? Anchor::TopLeft : Anchor::TopRight);
  row.SetPivot(horizontal ? Anchor::Left : Anchor::Top);
  row.SetRelativeSize(horizontal ? Vec2{length, 0} : Vec2{0, length});
  row.SetAnchoredPosition({});
}

}  // namespace

Element VirtualList(Template::Builder row, float rowSize, Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  const Template rows("Row", [row = std::move(row), rowSize, horizontal](Node& root) {
    row(root);
    PinRow(root, rowSize, horizontal);
  });
  const Element bar = EdgeBar(horizontal ? BarDirection::Rightwards : BarDirection::Downwards);

  return Box().Named("List").Grow().Solid().With([=](Node& node) {
    auto& list = node.Add<SimpleScroll>();
    list.Container = Add(node, Box().Named("Viewport").Fill().Clipped());
    Add(node, bar.Into(list.ScrollingBar));
    // Needs the bar that the line above puts into the `Ref`. A full handle is also what
    // `FitControls` sets when the full size is 0.
    list.ScrollingBar->SetHandleSize(1);
    list.ItemTemplate = rows;
    list.IsHorizontal = horizontal;
    list.Spacing = Metrics::SmallGap;
    list.FitSensitivities = true;
    list.TouchScrollMomentumSpeed = 1;
    list.TouchScrollMomentumSlowDownSpeed = kThrowBraking;
  });
}

}  // namespace kib::kit
