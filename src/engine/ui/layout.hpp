#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

enum class Axis { Horizontal, Vertical };

/// `Start` is the left or the top. `Stretch` centres a child whose size is fixed, and means `Start` along a row or
/// column.
enum class Align { Start, Center, End, Stretch };

struct LayoutStyle {
  Insets padding;
  Vec2 spacing;
  Align horizontal = Align::Stretch;
  Align vertical = Align::Stretch;
};

/// Places and sizes the active children of its node, as their `LayoutHints` ask. A child with no hinted or measured
/// size keeps the one it has.
class Layout : public Component {
 public:
  const LayoutStyle& Style() const { return style_; }
  /// For changing a part of the style. Do not keep the reference.
  LayoutStyle& EditStyle();
  void SetSpacing(float spacing) { EditStyle().spacing = {spacing, spacing}; }

  /// Whether the layout of its parent decides the node's place and size.
  static bool Manages(const Node& node);

 protected:
  /// A stretch of one axis, counted from the left or the top.
  struct Span {
    float start = 0;
    float length = 0;
  };

  explicit Layout(const LayoutStyle& style) : style_(style) {}

  virtual void PlaceChildren() = 0;

  std::vector<Node*> Items() const;
  /// The padding of both sides together.
  Vec2 Margins() const;
  Vec2 Room() const { return GetNode().Size() - Margins(); }

  /// Where a child goes that has all of `room` to itself.
  Span SpanAcross(const Node& item, float room) const;
  Span SpanDown(const Node& item, float width, float room) const;
  float NaturalWidth(const Node& item) const;
  float NaturalHeight(const Node& item, float width) const;
  static float Lead(Align align, float spare);
  /// The spans count from inside the padding.
  void Place(Node& item, Span across, Span down) const;

 private:
  void Arrange() final;

  LayoutStyle style_;
};

/// Lays its children over each other, and is as large as the largest.
class OverlayLayout final : public Layout {
 public:
  explicit OverlayLayout(const LayoutStyle& style = {}) : Layout(style) {}

  std::optional<float> MeasureWidth() const override;
  std::optional<float> MeasureHeight(float width) const override;

 private:
  void PlaceChildren() override;
};

/// Gives its node the size that it measures, unless anchors stretch it or a layout manages it.
class SizeToContent final : public Component {
 public:
  SizeToContent(bool width = true, bool height = true) : Width(width), Height(height) {}

  void Apply();

  bool Width;
  bool Height;

 private:
  void Arrange() override { Apply(); }
};

/// These size a node so that layouts and `SizeToContent` keep to it, which a plain `SetSize` does not.
void FixWidth(Node& node, float width);
void FixHeight(Node& node, float height);
void FixSize(Node& node, Vec2 size);

}  // namespace kib
