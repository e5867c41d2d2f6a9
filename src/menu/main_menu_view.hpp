#pragma once

namespace kib {

class MainMenu;
class Node;
class VokGame;

/// Adds the menu with all its screens, the player bar and the alert strips to the menu scene's canvas, and gives the
/// controller its references to them. The menu and the bar start inactive.
MainMenu& AddMainMenu(Node& canvas, VokGame& game);

}  // namespace kib
