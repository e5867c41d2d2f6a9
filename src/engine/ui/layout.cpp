/*
 * Sizes and places the children of a node, with the steps that layouts share and one layout that
 * puts its children on top of each other. Arrange first lets the node take the size of its
 * content, then calls PlaceChildren, which works out a span for each axis and hands both to Place.
 * Widths are settled before heights, since the height of a wrapped text depends on its width.
 */
#include "engine/ui/layout.hpp"

namespace kib {

LayoutStyle& Layout::EditStyle() {
  GetNode().InvalidateLayout();
  return style_;
}

bool Layout::Manages(const Node& node) {
  const Layout* layout = node.HasParent() ? node.Parent().TryGet<Layout>() : nullptr;
  return layout && layout->IsEnabled() && !node.Hints().ignore;
}

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items = GetNode().Children();
  // Children about to go give up their places at once, unless the whole node is going, in which
  // case they keep them.
  const bool lasts = !GetNode().IsDoomed();
  std::erase_if(items,
                [&](Node* item) { return !item->IsActive() || item->Hints().ignore || (lasts && item->IsDoomed()); });
  return items;
}

Vec2 Layout::Margins() const {
  const Insets& padding = style_.padding;
  return {padding.left + padding.right, padding.top + padding.bottom};
}

Layout::Span Layout::SpanAcross(const Node& item, float room) const {
  float width = room;
  // A fixed width wins over everything and may exceed the room. Otherwise a measured width is
  // rounded up and capped: 80.3 in a room of 200 becomes 81, and at the end starts at 119.
  if (item.Hints().width) {
    width = *item.Hints().width;
  } else if (style_.horizontal != Align::Stretch) {
    const std::optional<float> measured = item.MeasureWidth();
    width = measured ? std::min(std::ceil(*measured), room) : item.Size().x;
  }
  return {Lead(style_.horizontal, room - width), std::max(width, 0.0f)};
}

Layout::Span Layout::SpanDown(const Node& item, float width, float room) const {
  float height = room;
  if (item.Hints().height) {
    height = *item.Hints().height;
  } else if (style_.vertical != Align::Stretch) {
    const std::optional<float> measured = item.MeasureHeight(width);
    height = measured ? std::min(*measured, room) : item.Size().y;
  }
  return {Lead(style_.vertical, room - height), std::max(height, 0.0f)};
}

// The size that a stretched child has now came from this layout, and so says nothing of what it needs.
float Layout::NaturalWidth(const Node& item) const {
  return std::ceil(item.MeasureWidth().value_or(style_.horizontal == Align::Stretch ? 0 : item.Size().x));
}

float Layout::NaturalHeight(const Node& item, float width) const {
  return item.MeasureHeight(width).value_or(style_.vertical == Align::Stretch ? 0 : item.Size().y);
}

float Layout::Lead(Align align, float spare) {
  if (align == Align::Start) return 0;
  // Stretch also ends up here. It matters only for an item with a fixed size, which is then
  // centred.
  return align == Align::End ? spare : spare / 2;
}

void Layout::Place(Node& item, Span across, Span down) const {
  if (item.AnchorMin() != Anchor::TopLeft || item.AnchorMax() != Anchor::TopLeft) {
    item.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
  }
  item.SetSize({across.length, down.length});
  // The position is that of the pivot, seen from the parent's top left with y pointing up. With
  // padding 10, start 20, length 100 and a pivot of 0.5, x is 80 and y is -80.
  item.SetAnchoredPosition({style_.padding.left + across.start + across.length * item.Pivot().x,
                            -(style_.padding.top + down.start + down.length * (1 - item.Pivot().y))});
}

void Layout::Arrange() {
  auto* sizer = GetNode().TryGet<SizeToContent>();
  // Must come before placing, which reads the room that this size leaves.
  if (sizer && sizer->IsEnabled()) sizer->Apply();
  PlaceChildren();
}

std::optional<float> OverlayLayout::MeasureWidth() const {
  float width = 0;
  for (const Node* item : Items()) width = std::max(width, NaturalWidth(*item));
  return width + Margins().x;
}

std::optional<float> OverlayLayout::MeasureHeight(float width) const {
  float height = 0;
  for (const Node* item : Items()) {
    height = std::max(height, NaturalHeight(*item, SpanAcross(*item, width - Margins().x).length));
  }
  return height + Margins().y;
}

void OverlayLayout::PlaceChildren() {
  for (Node* item : Items()) {
    const Span across = SpanAcross(*item, Room().x);
    Place(*item, across, SpanDown(*item, across.length, Room().y));
  }
}

void SizeToContent::Apply() {
  Node& node = GetNode();
  // The parent's layout already sets this node's size, and the two would overwrite each other.
  if (Layout::Manages(node)) return;

  const Vec2 span = node.AnchorMax() - node.AnchorMin();
  Vec2 size = node.RelativeSize();
  float width = node.Size().x;
  // Where the anchors lie apart, the size follows the parent and is left alone. The new width is
  // kept for measuring the height below.
  if (Width && span.x == 0) size.x = width = std::ceil(node.MeasureWidth().value_or(size.x));
  if (Height && span.y == 0) size.y = node.MeasureHeight(width).value_or(size.y);
  node.SetRelativeSize(size);
}

void FixWidth(Node& node, float width) {
  LayoutHints hints = node.Hints();
  // The hint holds the width in later layout passes, and SetSize applies it now, also where no
  // layout manages the node.
  hints.width = width;
  node.SetHints(hints);
  node.SetSize({width, node.Size().y});
}

void FixHeight(Node& node, float height) {
  LayoutHints hints = node.Hints();
  hints.height = height;
  node.SetHints(hints);
  node.SetSize({node.Size().x, height});
}

void FixSize(Node& node, Vec2 size) {
  FixWidth(node, size.x);
  FixHeight(node, size.y);
}

}  // namespace kib
