#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kib {

/// The standard alphabet, with "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);

/// Skips spaces, tabs and line ends. Any other stray character, or wrong padding, gives nothing.
std::optional<std::string> TryFromBase64(std::string_view text);

/// Throws `std::invalid_argument` where `TryFromBase64` gives nothing.
std::string FromBase64(std::string_view text);

}  // namespace kib
