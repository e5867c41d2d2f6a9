#pragma once

#include "theme/element.hpp"

namespace kib {

class MainMenu;
class VokGame;

/// The four large tiles and what lies around them on the main screen only.
kit::Element MainScreen(MainMenu& menu, VokGame& game);
/// The row of round buttons along the bottom edge.
kit::Element RoundButtonRow(MainMenu& menu, VokGame& game);
/// The buttons that only the desktop keeps.
kit::Element DesktopButtons(MainMenu& menu, VokGame& game);

}  // namespace kib
