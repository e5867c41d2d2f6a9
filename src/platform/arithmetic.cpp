/*
 * Lets muParser compute in doubles and accepts the result only if it converts to `int` exactly;
 * both kinds of failure arrive as `std::invalid_argument`.
 */
#include "platform/arithmetic.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <muParser.h>

namespace kib {

int EvaluateInteger(const std::string& expression) {
  double value = 0;
  try {
    mu::Parser parser;
    parser.SetExpr(expression);
    value = parser.Eval();
  } catch (const mu::ParserError& error) {
    throw std::invalid_argument(fmt::format("Cannot evaluate '{}': {}", expression, error.GetMsg()));
  }
  using Limits = std::numeric_limits<int>;
  // "7 / 2" gives 3.5 and is refused. NaN differs from itself and fails the first test; infinity
  // fails the range. The cast below would be undefined for either.
  if (value != std::trunc(value) || value < Limits::min() || value > Limits::max()) {
    throw std::invalid_argument(fmt::format("'{}' is not a whole number of 32 bits", expression));
  }
  return static_cast<int>(value);
}

}  // namespace kib
