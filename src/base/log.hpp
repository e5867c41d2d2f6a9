#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/event.hpp"

/// The debug log, for the main thread. Nothing secret is ever written to it.
namespace kib::Log {

enum class Level { Debug, Warning, Error };

/// From now on lines also go to this file, which is kept to a limited size, and no longer to an earlier one. False,
/// and nothing changed, when it cannot be opened, or is a link, has another name or is no regular file.
bool WriteToFile(const std::string& path);

/// From now on lines of this level and above also go to standard error, once each however often this is called.
void WriteToConsole(Level least);

void Write(Level level, std::string_view line);

Event<Level, std::string_view>& LineWritten();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace kib::Log
