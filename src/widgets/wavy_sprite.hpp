#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

/// Lets the picture of its node flutter about its pivot like a flag in the wind, once it has a `texture` to show.
class WavySprite final : public Component {
 public:
  Sprite texture;

 private:
  void Animate() override;
};

}  // namespace kib
