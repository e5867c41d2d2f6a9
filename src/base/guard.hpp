#pragma once

#include <exception>

#include "base/function_ref.hpp"

namespace kib {

template <class... Args>
class Event;

/// Runs `work`. An exception that leaves it is recorded and goes no further; the result is false then.
bool Guard(FunctionRef<void()> work);

/// Writes the error to the log and raises `ErrorRecorded`.
void RecordError(const std::exception& error);

Event<const std::exception&>& ErrorRecorded();

}  // namespace kib
