#pragma once

#include <string_view>

#include "model/rjm_message.hpp"

namespace kib::standin {

/// A message of texts, numbers and flags, one to a line.
template <class... Lines>
RJMMessage Message(std::string_view command, const Lines&... lines) {
  return RJMMessage::Create(command, std::initializer_list<RJMMessage::Line>{lines...});
}

}  // namespace kib::standin
