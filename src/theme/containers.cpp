/*
 * Supplies the kit's containers: stacks, grids and overlays, the surfaces drawn around them, and
 * scrolling lists. Each function returns an `Element` description, and the steps that need real
 * nodes are passed to `With`, to run on the node itself. The surfaces are rows or columns with a
 * background and padding, and the lists wrap such a container in `Scroller`.
 */
#include "theme/containers.hpp"

#include "engine/ui/picture.hpp"
#include "engine/ui/stack_layout.hpp"
#include "theme/controls.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"

namespace kib::kit {
namespace {

constexpr Vec2 kSpacing{Metrics::Gap, Metrics::Gap};
constexpr float kLineWidth = 2;
constexpr float kTilePadding = 28;
constexpr float kBarThickness = 24;
/// How far a viewport reaches beyond the sides of its list, so that swelling buttons and badges are not cut.
constexpr float kBleed = 12;

Element Raised(const Element& element, float radius) {
  return element.Background(Palette::Panel, radius).Shadowed().Edit<Picture>([](Picture& picture) {
    picture.EditStyle().highlight = {Palette::Line, kLineWidth};
  });
}

// Pins the content to the start of the scrolling axis, stretches it across the other and keeps its
// length. The size is therefore read before the anchors change. The viewport is wider than the
// list by `kBleed` on both sides, and the content gives that up again: a list of 600 has a
// viewport of 624 and content of 600.
void HangContent(Node& content, Axis axis) {
  const bool vertical = axis == Axis::Vertical;
  const Vec2 size = content.Size();
  content.SetPivot(vertical ? Anchor::Top : Anchor::Left);
  content.SetAnchors(vertical ? Anchor::TopLeft : Anchor::BottomLeft, vertical ? Anchor::TopRight : Anchor::TopLeft);
  content.SetRelativeSize(vertical ? Vec2{-2 * kBleed, size.y} : Vec2{size.x, -2 * kBleed});
  content.SetAnchoredPosition({});
}

}  // namespace

Element Box(Elements children) { return Element().Children(std::move(children)); }

Element Row(Elements children) {
  const LayoutStyle style{.spacing = kSpacing, .vertical = Align::Center};
  return Element().Named("Row").Attach<StackLayout>(Axis::Horizontal, style).Children(std::move(children));
}

Element RowFromRight(Elements children) {
  const LayoutStyle style{.spacing = kSpacing, .vertical = Align::Center};
  return Element()
      .Named("Row")
      .Attach<StackLayout>(Axis::Horizontal, style, StackLayout::Order::FromEnd)
      .Children(std::move(children));
}

Element Column(Elements children) {
  const LayoutStyle style{.spacing = kSpacing};
  return Element().Named("Column").Attach<StackLayout>(Axis::Vertical, style).Children(std::move(children));
}

Element Grid(const GridCells& cells, Elements children) {
  return Element()
      .Named("Grid")
      .Attach<GridLayout>(cells, LayoutStyle{.spacing = kSpacing})
      .Children(std::move(children));
}

Element Overlay(Elements children) {
  return Element().Named("Overlay").Attach<OverlayLayout>().Children(std::move(children));
}

Element Spacer() {
  return Element().Named("Spacer").Grow().With([](Node& node) { node.SetSize({}); });
}

// The direction depends on the parent, so it is settled on the built node. A length of 20 becomes
// 20 wide in a row, and 20 high in a column or a parent that is no stack.
Element Spacer(float length) {
  return Element().Named("Spacer").With([length](Node& node) {
    const auto* stack = node.Parent().TryGet<StackLayout>();
    const bool inRow = stack && stack->IsRow();
    FixSize(node, inRow ? Vec2{length, 0} : Vec2{0, length});
  });
}

Element Divider() { return Element().Named("Divider").Background(Palette::Line).Height(kLineWidth); }

Element Panel(Elements children) {
  return Raised(Column(std::move(children)), Metrics::PanelRadius).Named("Panel").Pad(Metrics::PanelPadding).Solid();
}

Element Tile(Elements children) {
  return Row(std::move(children))
      .Named("Tile")
      .Background(Palette::Row, Metrics::ControlRadius)
      .Pad(kTilePadding, Metrics::Gap);
}

Element Well(Elements children) {
  return Column(std::move(children))
      .Named("Well")
      .Background(Palette::Well, Metrics::ControlRadius)
      .Pad(Metrics::WideGap);
}

Element Pill(Elements children) {
  return Raised(Row(std::move(children)), kFullyRound).Named("Pill").Pad(Metrics::ScreenMargin, Metrics::Gap);
}

// The negative inset puts the bar outside the list, so it covers no content: 24 units below a
// horizontal list, or 28 to the right of a vertical one, which leaves a gap of 4.
Element EdgeBar(BarDirection direction) {
  const Element bar = ScrollBar(direction);
  if (direction == BarDirection::Rightwards) return bar.Dock(Anchor::Bottom, kBarThickness, {.bottom = -kBarThickness});
  return bar.Dock(Anchor::Right, kBarThickness, {.right = -kBarThickness - 4});
}

// The content sits in a clipped viewport, while the bar is the viewport's sibling, since clipping
// would cut it off outside the list. The last step finds the parts by the names "Viewport",
// "Content" and "Bar", so these must stay in line with the nodes built here and by `ScrollBar`.
Element Scroller(Element content, Axis axis) {
  const bool vertical = axis == Axis::Vertical;
  const Element viewport = Box({content.Named("Content").With([axis](Node& node) { HangContent(node, axis); })})
                               .Named("Viewport")
                               .Clipped()
                               .Fill(vertical ? Insets::Sides(-kBleed) : Insets::Sides(0, -kBleed));
  const Element bar = EdgeBar(vertical ? BarDirection::Upwards : BarDirection::Rightwards);
  return Box({viewport, bar}).Named("List").Grow().Solid().With([axis](Node& node) {
    auto& view = node.Add<ScrollView>(axis);
    view.Content = node.Child("Viewport").Child("Content");
    view.SetBar(node.Child("Bar").Get<kib::ScrollBar>());
  });
}

Element List(Elements rows) { return Scroller(Column(std::move(rows)).Pad({.bottom = Metrics::SmallGap})); }

Element Strip(Elements items) { return Scroller(Row(std::move(items)), Axis::Horizontal); }

Element GridList(const GridCells& cells, Elements items) {
  return Scroller(Grid(cells, std::move(items)).Pad(0, Metrics::SmallGap));
}

}  // namespace kib::kit
