/*
 * Holds the modifiers for layout, colour, pictures and text. Each records a step that finds its
 * target when the element is built and edits the style there. The target must exist by then, so a
 * modifier belongs after whatever adds its layout, picture or label. If two set the same value,
 * the later one wins.
 */
#include "engine/scene/layering.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/element.hpp"
#include "theme/palette.hpp"

namespace kib::kit {
namespace {

constexpr Shadow kSoftShadow{.color = Palette::Shade, .offset = {0, -14}, .blur = 28};
/// As a share of the font size.
constexpr float kTextShadowDrop = 0.06f;

// Prefers a layout on the child "Face" to one on the node itself, so padding and gaps go to what
// the face holds. Otherwise the first layout on or below the node is taken, which may be a
// child's: `Box({Row()}).Gap(8)` spaces the row. Having none throws at building.
template <class Function>
Element EditLayout(const Element& element, Function edit) {
  return element.With([edit](Node& node) {
    Node* face = node.FindChild("Face");
    auto* layout = (face && face->TryGet<Layout>() ? *face : node).FindBelow<Layout>();
    if (!layout) ThrowAbsent(__PRETTY_FUNCTION__);
    edit(layout->EditStyle());
  });
}

template <class Function>
Element EditPicture(const Element& element, Function edit) {
  return element.Edit<Picture>([edit](Picture& picture) { edit(picture.EditStyle()); });
}

template <class Function>
Element EditText(const Element& element, Function edit) {
  return element.Edit<Label>([edit](Label& label) { edit(label.EditStyle()); });
}

/// The first graphic that can be seen, which a hit area cannot.
Graphic* FirstVisible(const Node& node) {
  // A node comes before its children, and a picture before a label on the same node. Hidden nodes
  // are not skipped.
  if (auto* picture = node.TryGet<Picture>()) return picture;
  if (auto* label = node.TryGet<Label>()) return label;
  for (const Node* child : node.Children()) {
    if (Graphic* graphic = FirstVisible(*child)) return graphic;
  }
  return nullptr;
}

}  // namespace

Element Element::Gap(float spacing) const {
  return EditLayout(*this, [=](LayoutStyle& style) { style.spacing = {spacing, spacing}; });
}

Element Element::Pad(Insets padding) const {
  return EditLayout(*this, [=](LayoutStyle& style) { style.padding = padding; });
}

Element Element::AlignX(Align align) const {
  return EditLayout(*this, [=](LayoutStyle& style) { style.horizontal = align; });
}

Element Element::AlignY(Align align) const {
  return EditLayout(*this, [=](LayoutStyle& style) { style.vertical = align; });
}

Element Element::Tint(Color color) const {
  return With([=](Node& node) {
    // On a solid box around an icon this colours the icon, where a plain search for a `Graphic`
    // would stop at the box's hit area. That search is only the fallback, and throws if it finds
    // nothing.
    Graphic* graphic = FirstVisible(node);
    (graphic ? *graphic : Part<Graphic>(node)).SetColor(color);
  });
}

Element Element::Background(Color color, float radius) const {
  return With([=](Node& node) {
    // Works on the node itself, never on a picture further down, and reuses one that is there.
    // Leaving out `radius` resets its corners to 0.
    auto& picture = node.GetOrAdd<Picture>();
    picture.SetColor(color);
    picture.EditStyle().cornerRadius = radius;
  });
}

Element Element::Radius(float radius) const {
  return EditPicture(*this, [=](PictureStyle& style) { style.cornerRadius = radius; });
}

Element Element::Outlined(Color color, float width) const {
  return EditPicture(*this, [=](PictureStyle& style) { style.outline = {color, width}; });
}

Element Element::Shaded(Color top, Color bottom) const {
  return Edit<Picture>([=](Picture& picture) {
    // White replaces any earlier tint, so that the gradient shows in its own colours.
    picture.SetColor(Palette::White);
    picture.SetGradient(Gradient::Of({top, bottom}), GradientShape::Vertical);
  });
}

Element Element::Shadowed() const {
  return With([](Node& node) {
    if (auto* label = node.TryGet<Label>()) {
      // The drop is worked out once, from the size at this moment: 50 gives 3 downwards. Put
      // `FontSize` before `Shadowed`, or the drop keeps to the old size.
      label->SetShadow({.color = Palette::Shade, .offset = {0, -label->Style().size * kTextShadowDrop}});
    } else {
      Part<Picture>(node).EditStyle().shadow = kSoftShadow;
    }
  });
}

Element Element::Faded(float alpha) const {
  return With([=](Node& node) { node.GetOrAdd<Fade>().Alpha = alpha; });
}

Element Element::Clipped() const { return Attach<Clip>(); }

Element Element::TextColor(Color color) const {
  return Edit<Label>([=](Label& label) { label.SetColor(color); });
}

Element Element::FontSize(float size) const {
  return EditText(*this, [=](TextStyle& style) {
    // Keeps the smallest size in proportion: from 40 with a minimum of 20, a new size of 60 gives
    // 30. It must come before the next line, as it needs the old size.
    style.minSize *= size / style.size;
    style.size = size;
  });
}

Element Element::Centered() const {
  return EditText(*this, [](TextStyle& style) { style.align = TextAlign::Center; });
}

Element Element::LeftAligned() const {
  return EditText(*this, [](TextStyle& style) { style.align = TextAlign::Left; });
}

Element Element::RightAligned() const {
  return EditText(*this, [](TextStyle& style) { style.align = TextAlign::Right; });
}

Element Element::TopAligned() const {
  return EditText(*this, [](TextStyle& style) { style.verticalAlign = VerticalAlign::Top; });
}

Element Element::OneLine() const {
  return EditText(*this, [](TextStyle& style) {
    style.wrap = false;
    style.ellipsis = true;
  });
}

Element Element::Capitals(bool capitals) const {
  // Only the style changes, so the label's own string keeps its letters and `Capitals(false)`
  // brings them back.
  return EditText(*this, [=](TextStyle& style) { style.upperCase = capitals; });
}

Element Element::Verbatim() const {
  return EditText(*this, [](TextStyle& style) { style.rich = false; });
}

}  // namespace kib::kit
