/*
 * Records how to build a node as a chain of steps and runs that chain on a real node. A modifier
 * never changes its element: it returns a new one whose last link points back to the old chain.
 * `Apply` runs the steps from oldest to newest and then sizes the node. Children are built
 * completely within their own step, before the parent's later steps.
 */
#include "theme/element.hpp"

#include "engine/scene/stage.hpp"
#include "engine/ui/scroll_view.hpp"

namespace kib::kit {
namespace {

void LeaveLayout(Node& node) {
  LayoutHints hints = node.Hints();
  hints.ignore = true;
  node.SetHints(hints);
}

// Lets a node follow its content along the axes that no layout, stretched anchors or size hint
// decides. A text with a width hint of 300 gets (false, true), its height measured at its current
// width. A measured 0 still counts, as the test is only whether there is a value. It reads anchors
// and hints, so it must run after all steps.
void SizeWhatIsFree(Node& node) {
  if (Layout::Manages(node) || node.TryGet<SizeToContent>()) return;
  const Vec2 span = node.AnchorMax() - node.AnchorMin();
  const bool width = span.x == 0 && !node.Hints().width;
  const bool height = span.y == 0 && !node.Hints().height;
  if ((width && node.MeasureWidth()) || (height && node.MeasureHeight(node.Size().x))) {
    node.Add<SizeToContent>(width, height);
  }
}

}  // namespace

/// Elements share the steps that they have in common, which makes them cheap to copy.
struct Element::Link {
  // Recurses to the oldest step first, so a later modifier overrides an earlier one.
  void Run(Node& node) const {
    if (previous) previous->Run(node);
    step(node);
  }

  std::shared_ptr<const Link> previous;
  Step step;
};

Element::Element() = default;
Element::Element(const Element&) = default;
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

Element Element::With(Step step) const {
  Element extended;
  extended.last_ = std::make_shared<const Link>(last_, std::move(step));
  return extended;
}

Element Element::Named(std::string name) const {
  return With([name = std::move(name)](Node& node) { node.SetName(name); });
}

Element Element::Hidden() const {
  return With([](Node& node) { node.SetActive(false); });
}

Element Element::Children(Elements children) const {
  return With([children = std::move(children)](Node& node) { AddAll(node, children); });
}

Element Element::ContentInto(Ref<Node>& ref) const {
  return With([&ref](Node& node) { ref = Part<ScrollView>(node).Content; });
}

Element Element::Size(float width, float height) const {
  return With([=](Node& node) { FixSize(node, {width, height}); });
}

Element Element::Width(float width) const {
  return With([=](Node& node) { FixWidth(node, width); });
}

Element Element::Height(float height) const {
  return With([=](Node& node) { FixHeight(node, height); });
}

Element Element::Grow(float share) const {
  return With([=](Node& node) {
    // Changes a copy of the hints and writes it back, which keeps a fixed size or `ignore` set
    // earlier.
    LayoutHints hints = node.Hints();
    hints.grow = share;
    node.SetHints(hints);
  });
}

Element Element::At(Vec2 anchor, Vec2 offset) const {
  return With([=](Node& node) {
    LeaveLayout(node);
    node.PinTo(anchor, offset);
  });
}

Element Element::Fill(Insets insets) const {
  return With([=](Node& node) {
    LeaveLayout(node);
    node.Stretch(insets);
  });
}

// `edge` must equal one of the four anchors exactly. At the top, with thickness 40 and a top inset
// of 10, the offsets run from -50 to -10. The inset of the opposite side is not used, and a
// negative one moves the strip outside the parent.
Element Element::Dock(Vec2 edge, float thickness, Insets insets) const {
  return With([=](Node& node) {
    LeaveLayout(node);
    node.SetPivot(edge);
    if (edge == Anchor::Top || edge == Anchor::Bottom) {
      const float bottom = edge == Anchor::Top ? -insets.top - thickness : insets.bottom;
      node.SetAnchors({0, edge.y}, {1, edge.y});
      FixHeight(node, thickness);
      node.SetOffsets({insets.left, bottom}, {-insets.right, bottom + thickness});
    } else {
      const float left = edge == Anchor::Right ? -insets.right - thickness : insets.left;
      node.SetAnchors({edge.x, 0}, {edge.x, 1});
      FixWidth(node, thickness);
      node.SetOffsets({left, insets.bottom}, {left + thickness, -insets.top});
    }
  });
}

Element Element::Pivot(Vec2 pivot) const {
  return With([=](Node& node) { node.SetPivot(pivot); });
}

Element Element::Scaled(float scale) const {
  return With([=](Node& node) { node.SetScale(scale); });
}

Element Element::Turned(float degrees) const {
  return With([=](Node& node) { node.SetAngle(degrees); });
}

Node& Add(Node& parent, const Element& element) { return Apply(parent.AddChild(), element); }

void AddAll(Node& parent, const Elements& elements) {
  Stage::Build([&] {
    for (const Element& element : elements) Add(parent, element);
  });
}

Node& Apply(Node& node, const Element& element) {
  Stage::Build([&] {
    // Kept because `Named` may overwrite it among the steps. A node without a name takes the
    // element's.
    const std::string name = node.Name();
    if (element.last_) element.last_->Run(node);
    if (!name.empty()) node.SetName(name);
    SizeWhatIsFree(node);
  });
  return node;
}

}  // namespace kib::kit
