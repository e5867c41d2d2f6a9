#pragma once

#include <string>
#include <string_view>

#include "base/base64.hpp"
#include "base/text.hpp"

namespace kib {

/// Spells a wire text out readably: whatever stands in braces is turned into base64, innermost first.
inline std::string Wire(std::string text) {
  for (std::size_t close; (close = text.find('}')) != text.npos;) {
    const std::size_t open = text.rfind('{', close);
    text.replace(open, close + 1 - open, ToBase64(text.substr(open + 1, close - open - 1)));
  }
  return text;
}

}  // namespace kib
