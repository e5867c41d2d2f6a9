#pragma once

#include <string>
#include <vector>

namespace kib {

class Label;

/// The colours, as "#RRGGBBAA", in which the label's letters are drawn now, each once, in the order of the text. This
/// is what the player sees, whatever the label reads back.
std::vector<std::string> DrawnInks(Label& label);

}  // namespace kib
