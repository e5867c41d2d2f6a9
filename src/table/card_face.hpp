#pragma once

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// The parts of a card's face that change. It keeps what is written on the face readable on any paint.
class CardFace final : public Component {
 public:
  /// A special card has a name and a description, and its field is called "Color" instead of "Shape".
  bool IsSpecial() const { return static_cast<bool>(Name); }

  void PaintField(Color paint);
  void PaintMiddle(Color paint);
  /// In a fan that opens the other way, the next card hides the left corner.
  void PutCornerOnRight(bool onRight);

  bool IsDark = false;
  Ref<Picture> Field;
  /// The value in the hexagon and in the corner; absent where the face has a picture with colours of its own there.
  Ref<Picture> Middle;
  Ref<Picture> Corner;
  Ref<Label> Name;
  Ref<Label> Description;

 private:
  bool cornerOnRight_ = false;
};

}  // namespace kib
