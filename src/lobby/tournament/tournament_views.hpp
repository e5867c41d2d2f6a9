#pragma once

namespace kib {

class Node;

/// Makes `root` the tournament's screen, over all of its parent.
void BuildTournamentLayout(Node& root);
void BuildTournamentPlayerBar(Node& root);

}  // namespace kib
