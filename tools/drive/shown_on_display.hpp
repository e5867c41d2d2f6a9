#pragma once

#include "platform/bitmap.hpp"

struct SDL_Window;

namespace kib {

/// What an X display shows of a window that lies wholly on its screen, as the player sees it. Throws on another
/// display.
Bitmap ShownOnDisplay(SDL_Window* window);

}  // namespace kib
