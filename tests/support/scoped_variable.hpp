/*
 * Overrides an environment variable of the process for a scope and restores the earlier state on
 * destruction, keeping apart "was unset" and "was set to an empty text".
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kib {

/// Sets an environment variable while it exists.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv runs, since that call may invalidate the text getenv points to.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

 private:
  // Just the pointer is kept, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace kib
