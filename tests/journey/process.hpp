#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "base/function_ref.hpp"

namespace kib {

/// Asks again and again until the condition holds. False when even a busy machine would have got there by now.
[[nodiscard]] bool Eventually(FunctionRef<bool()> condition);

/// One of our programs, running as a child that outlives neither this object nor the test.
class Process {
 public:
  /// `variables` are "NAME=value" and replace every inherited `KIB_…` one. Standard error is added to `errorFile`.
  Process(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> variables,
          const std::string& errorFile);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Tell(const std::string& line);
  /// Tells it a line and gives the next line of its output. Throws when none comes.
  std::string Ask(const std::string& line);
  void Signal(int signal);
  bool HasEnded();
  /// Waits for the end, and tells whether it came with exit code 0.
  [[nodiscard]] bool EndsWell();

 private:
  pid_t id_ = -1;
  int channel_ = -1;
  std::optional<int> status_;
};

/// The lines of a log, or of standard error, that tell of an error or of a sanitizer's finding.
std::vector<std::string> ErrorsIn(const std::string& text);

/// The whole file, or nothing while there is none.
std::string ContentOf(const std::string& path);

}  // namespace kib
