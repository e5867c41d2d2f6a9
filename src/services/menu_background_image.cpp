/*
 * Remembers the chosen colour apart from the picture, so that it comes back when pattern 0, shown
 * in the default colour, gives way to another.
 */
#include "services/menu_background_image.hpp"

#include "engine/ui/picture.hpp"

namespace kib {

void MenuBackgroundImage::SwitchColor(Color color) {
  BackgroundImage->SetColor(color);
  lastCustomColor = color;
}

void MenuBackgroundImage::SwitchToPattern(int pattern) {
  if (pattern < 0 || pattern >= std::ssize(BackgroundSprites)) return;
  BackgroundImage->SetSprite(BackgroundSprites[pattern]);
  BackgroundImage->SetColor(pattern == 0 ? Color() : lastCustomColor);
}

}  // namespace kib
