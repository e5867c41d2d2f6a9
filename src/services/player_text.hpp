#pragma once

#include <string>
#include <string_view>

namespace kib {

/// What players write, made ready for a label that obeys tags: the tags in it show as typed. What the game itself
/// builds into such text keeps its look, and that depends on the kind of text.

/// A chat line, a private message or a bubble: the mention that starts it and the emoticons of the chat field render.
std::string AsTyped(std::string_view line);

/// A nickname, or a name made from one (a lobby's, a seat's): only the seat tags that the game host puts into
/// nicknames render.
std::string NameAsTyped(std::string_view name);

}  // namespace kib
