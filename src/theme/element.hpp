#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "engine/ui/layout.hpp"

namespace kib::kit {

class Element;
using Elements = std::vector<Element>;

/// The description of a node and all below it; `Add` or `Apply` builds it. Each modifier gives a new element, and they
/// take effect in the order written. One that needs a label, picture or layout takes the first on or below the node.
///
/// In a row or column an element is placed by that layout; `At`, `Fill` and `Dock` take it out. Anywhere else it is
/// centred. What has no size of its own takes that of its content.
class [[nodiscard]] Element {
 public:
  using Step = std::function<void(Node&)>;

  /// An empty node.
  Element();
  Element(const Element&);
  Element& operator=(const Element&);
  ~Element();

  Element With(Step step) const;
  Element Named(std::string name) const;
  Element Hidden() const;
  Element Children(Elements children) const;

  /// Points the `Ref` at the node, or at the first `T` on or below it. It must still exist when the element is built.
  template <class T>
  Element Into(Ref<T>& ref) const {
    return With([&ref](Node& node) { ref = Part<T>(node); });
  }
  /// The same, at the end of a list.
  template <class T>
  Element Into(std::vector<Ref<T>>& refs) const {
    return With([&refs](Node& node) { refs.emplace_back(Part<T>(node)); });
  }
  /// Of a list: the parent of its rows.
  Element ContentInto(Ref<Node>& ref) const;
  /// Adds a component.
  template <class T, class... Args>
  Element Attach(Args... args) const {
    return With([args...](Node& node) { node.Add<T>(args...); });
  }
  /// Calls `edit` with the first `T` on or below the node.
  template <class T, class Function>
  Element Edit(Function edit) const {
    return With([edit](Node& node) { edit(Part<T>(node)); });
  }

  Element Size(float width, float height) const;
  Element Size(float side) const { return Size(side, side); }
  Element Width(float width) const;
  Element Height(float height) const;
  /// Takes a share of the room left in its row or column, unless its size that way is fixed.
  Element Grow(float share = 1) const;
  /// Puts the element's own `anchor` point on that of its parent, then moves it by `offset` (y is up).
  Element At(Vec2 anchor, Vec2 offset = {}) const;
  Element Fill(Insets insets = {}) const;
  /// Lays it along one whole edge of its parent: `Anchor::Top`, `Bottom`, `Left` or `Right`.
  Element Dock(Vec2 edge, float thickness, Insets insets = {}) const;
  Element Pivot(Vec2 pivot) const;
  Element Scaled(float scale) const;
  Element Turned(float degrees) const;

  Element Gap(float spacing) const;
  Element Pad(Insets padding) const;
  Element Pad(float padding) const { return Pad(Insets::All(padding)); }
  Element Pad(float horizontal, float vertical) const { return Pad(Insets::Sides(horizontal, vertical)); }
  /// Where a row, column or grid puts its children.
  Element AlignX(Align align) const;
  Element AlignY(Align align) const;

  /// The colour of the first graphic: a text, an icon, a panel, a button's face.
  Element Tint(Color color) const;
  /// Gives the node a rounded picture of its own.
  Element Background(Color color, float radius = 0) const;
  Element Radius(float radius) const;
  Element Outlined(Color color, float width = 3) const;
  Element Shaded(Color top, Color bottom) const;
  /// A soft shadow under a picture, or a sharp one under a text.
  Element Shadowed() const;
  /// Adds a `Fade`.
  Element Faded(float alpha = 1) const;
  Element Clipped() const;

  Element TextColor(Color color) const;
  /// Takes a size of `TypeScale`.
  Element FontSize(float size) const;
  Element Centered() const;
  Element LeftAligned() const;
  Element RightAligned() const;
  Element TopAligned() const;
  /// Shrinks, then cuts off, in place of wrapping.
  Element OneLine() const;
  Element Capitals(bool capitals = true) const;
  /// Shows tags like any other text.
  Element Verbatim() const;

  /// Catches the pointer.
  Element Solid() const;
  /// Makes any element a `Button` that answers the pointer with a little movement.
  Element Clickable() const;
  Element OnClick(Action action) const;
  /// The same without the movement, for backgrounds and wide areas.
  Element OnStillClick(Action action) const;
  /// Buttons are silent without this.
  Element ClickSound(float pitch = 1) const;

 private:
  friend Node& Apply(Node& node, const Element& element);
  struct Link;

  template <class T>
  static T& Part(Node& node) {
    if constexpr (std::same_as<T, Node>) {
      return node;
    } else {
      T* part = node.FindBelow<T>();
      if (!part) ThrowAbsent(__PRETTY_FUNCTION__);
      return *part;
    }
  }

  std::shared_ptr<const Link> last_;
};

/// Builds the element as the last child of `parent`, and gives that child.
Node& Add(Node& parent, const Element& element);
void AddAll(Node& parent, const Elements& elements);
/// Makes `node` itself the element, as the root of a row template needs. A name that it has stays.
Node& Apply(Node& node, const Element& element);

void InstallClickSound(std::function<void(float pitch)> play);

}  // namespace kib::kit
