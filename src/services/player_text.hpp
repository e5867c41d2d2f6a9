#pragma once

#include <string>
#include <string_view>

namespace kib {

/// What players write (chat lines, messages, nicknames, the names of lobbies), made ready for a label that obeys
/// tags: the tags in it show as typed. What the game itself builds into such text keeps its look: the mention that
/// starts a chat line, and the seat tags that the game host puts into nicknames.
std::string AsTyped(std::string_view text);

}  // namespace kib
