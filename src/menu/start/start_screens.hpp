#pragma once

namespace kib {

class Node;
class VokGame;

/// Adds what is seen before the login, and the snow, and points the controller at them.
void AddStartScreens(Node& canvas, VokGame& game);

}  // namespace kib
