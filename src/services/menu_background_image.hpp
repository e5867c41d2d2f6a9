#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// A picture with a choice of patterns, all but the first in a colour of the player's choice.
class MenuBackgroundImage final : public Component {
 public:
  void SwitchColor(Color color);
  /// A number without a pattern is ignored.
  void SwitchToPattern(int pattern);

  std::vector<Sprite> BackgroundSprites;
  Ref<Picture> BackgroundImage;

 private:
  Color lastCustomColor;
};

}  // namespace kib
