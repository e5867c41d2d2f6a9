#pragma once

namespace kib {

class Node;
class VokGame;

/// Adds the suggestion window and the rating window, both hidden. The main menu must have been added.
void AddFeedbackWindows(Node& canvas, VokGame& game);

}  // namespace kib
