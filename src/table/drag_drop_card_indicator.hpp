#pragma once

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
class QXCard;

/// The zone on the table where a dragged card is dropped to play it. It lights up while the card is over it.
class DragDropCardIndicator final : public Component {
 public:
  static void CardEntered(QXCard& card);
  static void CardLeft() { AttachedCard = nullptr; }

  static inline Ref<QXCard> AttachedCard;
  /// Absent until the zone has been shown.
  static inline Ref<Node> Rect;

  Color EmptyColor;
  Color FullColor;
  Ref<Picture> FillImage;
  Ref<Label> CaptionText;

 private:
  void Start() override;
  void Step() override;
};

}  // namespace kib
