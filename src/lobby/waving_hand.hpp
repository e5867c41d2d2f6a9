#pragma once

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class CreateAvatarItem;
class Picture;

/// A hand that rises beside an avatar, waves, sinks and destroys itself.
class WavingHand final : public Component {
 public:
  void PaintAndShow(float offsetX, Color tshirtColor, Color handColor, CreateAvatarItem& owner);

  Ref<Picture> HandImage;
  Ref<Picture> TshirtImage;
  Ref<Node> HandTransform;
  /// In units and in degrees a second.
  float raisespeed = 320;
  float shakespeed = 75;

 private:
  Routine Wave();
  Routine MoveTo(float height);
  Routine TurnTo(float angle);

  Ref<CreateAvatarItem> ownerPanel;
};

}  // namespace kib
