#include "base/guard.hpp"

#include "base/error_text.hpp"
#include "base/event.hpp"
#include "base/log.hpp"

namespace kib {

bool Guard(FunctionRef<void()> work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    RecordError(error);
    return false;
  }
}

void RecordError(const std::exception& error) {
  // A listener that fails is recorded in turn, and must not be told so.
  static bool recording = false;
  Log::Error("{}", ErrorText(error));
  if (std::exchange(recording, true)) return;
  ErrorRecorded().Raise(error);
  recording = false;
}

Event<const std::exception&>& ErrorRecorded() {
  static Event<const std::exception&> event;
  return event;
}

}  // namespace kib
