#include "base/log.hpp"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kib::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("kib");
    made.set_level(spdlog::level::debug);
    made.flush_on(spdlog::level::debug);
    return made;
  }();
  return logger;
}

spdlog::level::level_enum Translate(Level level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

/// One of each kind: a later call takes the place of the earlier one, so that no line is written twice.
void SetSink(spdlog::sink_ptr& held, spdlog::sink_ptr sink, Level least) {
  sink->set_level(Translate(least));
  sink->set_pattern("%Y-%m-%d %T.%e %l: %v");
  auto& sinks = Logger().sinks();
  if (held) std::erase(sinks, held);
  held = sink;
  sinks.push_back(std::move(sink));
}

spdlog::sink_ptr fileSink;
spdlog::sink_ptr consoleSink;

}  // namespace

void WriteToFile(const std::string& path) {
  SetSink(fileSink, std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, kOlderFilesKept),
          Level::Debug);
}

void WriteToConsole(Level least) { SetSink(consoleSink, std::make_shared<spdlog::sinks::stderr_sink_st>(), least); }

void Write(Level level, std::string_view line) {
  // What a listener logs is not passed to the listeners again.
  static bool raising = false;
  Logger().log(Translate(level), line);
  if (std::exchange(raising, true)) return;
  LineWritten().Raise(level, line);
  raising = false;
}

Event<Level, std::string_view>& LineWritten() {
  static Event<Level, std::string_view> event;
  return event;
}

}  // namespace kib::Log
