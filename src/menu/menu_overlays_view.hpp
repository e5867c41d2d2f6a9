#pragma once

namespace kib {

class Node;
class VokGame;

/// Adds the controller's confetti and its panel on how to earn coins, both hidden.
void AddMenuOverlays(Node& canvas, VokGame& game);

}  // namespace kib
