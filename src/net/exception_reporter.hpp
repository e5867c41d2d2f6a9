#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/function_ref.hpp"

namespace kib {

/// Keeps a trail of what the client did last, and sends it to the game host once an error was caught.
/// Every error that `Guard` catches joins the trail.
class ExceptionReporter {
 public:
  /// Leaves a breadcrumb. An error is recorded with its type, its message and the breadcrumb that was left last.
  static void Info(std::string_view text);
  static void Exception(const std::exception& error);
  /// Leaves the breadcrumb and runs `work`. False when that ended in an error, which is then recorded.
  static bool Guarded(std::string_view breadcrumb, FunctionRef<void()> work);

  /// Sends and empties the trail, if it holds an error and there is a connection.
  static void Report();
  static void Clear();

 private:
  static void Append(std::string_view text);

  static inline std::string exceptionBuffer;
  /// The newest breadcrumb, which tells where an error happened.
  static inline std::string currentStep;
  static inline bool hasException = false;
  static const bool listening_;
};

}  // namespace kib
