#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/configuration.hpp"

namespace CLI {
class App;
}

namespace kib {

/// What a command line came to: a configuration to run with, or else a text to print and a code to exit with.
struct ParsedOptions {
  /// Prints the help to standard output or the error to standard error, and gives the exit code.
  int Report() const;

  std::optional<Configuration> configuration;
  std::string message;
  int exitCode = 0;
};

/// Reads the options and the `KIB_…` variables. A tool adds options of its own in `extend`.
ParsedOptions ParseOptions(int argc, const char* const* argv, const std::function<void(CLI::App&)>& extend = {});

}  // namespace kib
