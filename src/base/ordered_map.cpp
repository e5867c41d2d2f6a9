/*
 * Throws the errors for missing and duplicate keys outside the map template, quoting the key in
 * the message.
 */
#include "base/ordered_map.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace kib {

void ThrowMissingKey(std::string_view key) { throw std::out_of_range(fmt::format("The key \"{}\" is missing", key)); }

void ThrowDuplicateKey(std::string_view key) {
  throw std::invalid_argument(fmt::format("The key \"{}\" is already there", key));
}

}  // namespace kib
