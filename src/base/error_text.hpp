#pragma once

#include <exception>
#include <string>

namespace kib {

/// The kind of the error, its type as the source names it, then its message.
std::string ErrorText(const std::exception& error);

}  // namespace kib
