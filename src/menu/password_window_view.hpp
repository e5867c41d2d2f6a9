#pragma once

namespace kib {

class Node;
class VokGame;

/// Adds the hidden window that asks for passwords, codes and preset names, and points the controller at its parts.
void AddPasswordWindow(Node& canvas, VokGame& game);

}  // namespace kib
