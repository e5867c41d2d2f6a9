#pragma once

#include "engine/ui/layout.hpp"

namespace kib {

/// A row, from the left, or a column, from the top; in the order `FromEnd` the children run the other way, the first
/// one last. Children of a fixed size get that; those that grow share what the others leave; when there is too little
/// room, those with a measured size give way.
class StackLayout final : public Layout {
 public:
  enum class Order { FromStart, FromEnd };

  explicit StackLayout(Axis axis, const LayoutStyle& style = {}, Order order = Order::FromStart)
      : Layout(style), axis_(axis), order_(order) {}

  bool IsRow() const { return axis_ == Axis::Horizontal; }

  std::optional<float> MeasureWidth() const override;
  std::optional<float> MeasureHeight(float width) const override;

 private:
  struct Claim {
    Node* item = nullptr;
    float length = 0;
    float grow = 0;
    bool yields = false;
  };

  void PlaceChildren() override;

  float Spacing() const { return IsRow() ? Style().spacing.x : Style().spacing.y; }
  std::vector<Claim> Claims(float roomWidth) const;
  float NaturalLength(const std::vector<Claim>& claims) const;
  /// Settles each claim's length, and gives the room that is left.
  float Share(std::vector<Claim>& claims, float room) const;

  Axis axis_;
  Order order_;
};

}  // namespace kib
