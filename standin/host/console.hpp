#pragma once

#include <string>
#include <string_view>

namespace kib::standin {

struct World;

/// Runs a line that the operator typed and says what came of it.
std::string RunConsoleLine(World& world, std::string_view line);

}  // namespace kib::standin
