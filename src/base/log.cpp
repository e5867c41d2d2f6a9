#include "base/log.hpp"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kib::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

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

/// A log file kept to a limited size, with the older lines in one file beside it ("kib.log" beside "kib.1.log"). It is
/// opened without following a link and refused when it is no regular file or has a second name, which may lie outside
/// its folder; also when it is opened anew after a turn, so that a link planted meanwhile is refused all the same.
class LogFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit LogFile(std::string path) : path_(std::move(path)) {}
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() override { Close(); }

  bool Open() {
    Close();
    // A pipe in its place must not keep the game waiting for a reader.
    file_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status{};
    if (file_ < 0 || fstat(file_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
      Close();
      return false;
    }
    size_ = status.st_size;
    return true;
  }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (file_ < 0) return;
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    if (size_ + line.size() > kMaxFileBytes && size_ > 0 && !Turn()) {
      // The lines that follow are lost; the logger says so once on standard error.
      spdlog::throw_spdlog_ex("Cannot go on writing to " + path_ +
                              ": it cannot be opened, or is a link or no file of its own");
    }
    for (std::string_view rest(line.data(), line.size()); !rest.empty();) {
      const ssize_t count = write(file_, rest.data(), rest.size());
      // The logger catches it and tells of it on standard error: a full disk, say.
      if (count < 0 && errno != EINTR) spdlog::throw_spdlog_ex("Failed writing to file " + path_, errno);
      if (count > 0) rest.remove_prefix(count);
    }
    size_ += line.size();
  }
  void flush_() override {}

  /// The full file becomes the older one, and an empty one takes its place.
  bool Turn() {
    const std::filesystem::path path(path_);
    std::filesystem::path older = path;
    older.replace_extension();
    older += ".1";
    older += path.extension();
    // Renaming moves a link itself, and leads nowhere outside. When the older lines cannot be kept they are dropped,
    // so that the file still keeps to its size.
    if (rename(path_.c_str(), older.c_str()) != 0 && errno != ENOENT && ftruncate(file_, 0) == 0) {
      size_ = 0;
      return true;
    }
    return Open();
  }

  void Close() {
    if (file_ >= 0) close(file_);
    file_ = -1;
  }

  std::string path_;
  int file_ = -1;
  std::size_t size_ = 0;
};

spdlog::sink_ptr fileSink;
spdlog::sink_ptr consoleSink;

}  // namespace

bool WriteToFile(const std::string& path) {
  auto file = std::make_shared<LogFile>(path);
  if (!file->Open()) return false;
  SetSink(fileSink, std::move(file), Level::Debug);
  return true;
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
