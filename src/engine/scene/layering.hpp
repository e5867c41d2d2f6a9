#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace kib {

/// What a graphic inherits from its node and the nodes above it.
struct Layering {
  Transform toCanvas;
  float alpha = 1;
  /// In canvas units.
  std::optional<Rect> clip;
  int order = 0;
  bool takesHits = true;
  bool interactable = true;
};

/// Makes a node and all below it translucent, or deaf to the pointer. Nested fades multiply.
class Fade final : public Component {
 public:
  explicit Fade(float alpha = 1) : Alpha(alpha) {}

  float Alpha;
  /// When false, the pointer reaches what lies behind.
  bool TakesHits = true;
  /// When false, the pointer is still caught but nothing is told of it.
  bool Interactable = true;

 private:
  void Adjust(Layering& layering) const override;
};

/// Cuts drawing and hits, of this node and all below it, to the upright rectangle around the node.
class Clip final : public Component {
 private:
  void Adjust(Layering& layering) const override;
};

/// Gives a node and all below it a place of their own in the draw order, and frees them from clipping.
/// Higher orders are in front; within one order, the tree decides. Everything else has order 0.
class Canvas final : public Component {
 public:
  explicit Canvas(std::optional<int> order = std::nullopt) : order_(order) {}

  /// Without one, the canvas changes nothing.
  std::optional<int> Order() const { return order_; }
  void SetOrder(std::optional<int> order);

 private:
  void Adjust(Layering& layering) const override;

  std::optional<int> order_;
};

}  // namespace kib
