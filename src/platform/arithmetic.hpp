#pragma once

#include <string>

namespace kib {

/// The value of an expression such as "(3 + 1) * 4". Throws unless that is a whole number of 32 bits.
int EvaluateInteger(const std::string& expression);

}  // namespace kib
