#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// An on/off switch whose knob, colours and icon follow `Checked`. Views use `kit::SwitchButton`.
class UISwitchButton final : public Component {
 public:
  void Clicked() { Checked = !Checked; }

  bool Checked = false;

  Color DisabledBackgroundColor, EnabledBackgroundColor;
  Color DisabledBulletColor, EnabledBulletColor;
  Sprite DisabledSprite, EnabledSprite;
  Ref<Picture> Bullet;
  Ref<Picture> BulletIcon;
  Ref<Picture> Background;

 private:
  void Step() override;

  bool lastState = false;
};

}  // namespace kib
