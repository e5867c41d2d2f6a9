#pragma once

#include <string>
#include <string_view>

namespace kib {

class Node;

/// Opens a window over the whole of its origin: "Canvas", "Tour", or for any other text the top level.
Node& OpenWindowAt(const std::string& origin, std::string_view templatePath);

/// The node of the tournament layout that was opened last, or null. The tournament's folder defines it.
Node* LastTournamentNode();

}  // namespace kib
