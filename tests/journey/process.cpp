/*
 * Runs a child program and talks with it line by line over a socket pair that is both its standard
 * input and its standard output. The constructor forks and executes, Tell and Ask use the parent's
 * end, and HasEnded reaps the child and keeps its status, on which Signal, EndsWell and the
 * destructor rely.
 */
#include "tests/journey/process.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 60s;
constexpr std::chrono::milliseconds kPause = 10ms;
constexpr int kCannotRun = 127;

// The pointers lead into the strings, so `texts` must stay unchanged while they are in use. The
// null at the end is what execve stops at.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

void AddInherited(std::vector<std::string>& variables) {
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("KIB_")) variables.emplace_back(*variable);
  }
}

}  // namespace

bool Eventually(FunctionRef<bool()> condition) {
  const auto end = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested before the clock, so one that comes true on the last try still counts.
  for (; !condition(); std::this_thread::sleep_for(kPause)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

Process::Process(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> variables,
                 const std::string& errorFile) {
  arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
  // The inherited variables go behind the caller's, so a lookup that takes the first match finds
  // the caller's LANG.
  AddInherited(variables);
  // Built before the fork, so the child need not allocate memory between fork and execve.
  const std::vector<char*> argv = PointersTo(arguments);
  const std::vector<char*> envp = PointersTo(variables);

  int ends[2];
  // Both ends close on exec, but the copies made by dup2 do not carry that flag and stay open in
  // the program.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot start " + program);
  }
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(kCannotRun);
  }
  close(ends[1]);
  channel_ = ends[0];
}

Process::~Process() {
  if (!HasEnded()) {
    Signal(SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(channel_);
}

void Process::Tell(const std::string& line) {
  const std::string request = line + '\n';
  send(channel_, request.data(), request.size(), MSG_NOSIGNAL);
}

std::string Process::Ask(const std::string& line) {
  Tell(line);
  std::string answer;
  while (!answer.ends_with('\n')) {
    pollfd output{.fd = channel_, .events = POLLIN};
    char block[1 << 14];
    // A timeout becomes 0, as does the end of the stream, so both lead to the exception.
    const ssize_t count = poll(&output, 1, kPatience.count()) > 0 ? read(channel_, block, sizeof block) : 0;
    if (count <= 0) throw std::runtime_error("No answer came to \"" + line + '"');
    answer.append(block, count);
  }
  return answer;
}

void Process::Signal(int signal) {
  // Once the child is reaped, its id may belong to another process.
  if (!status_) kill(id_, signal);
}

bool Process::HasEnded() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return status_.has_value();
}

bool Process::EndsWell() {
  // This is the raw wait status: exit code 0 gives 0, exit code 1 gives 256, and death by SIGKILL
  // gives 9.
  return Eventually([this] { return HasEnded(); }) && status_ == 0;
}

std::vector<std::string> ErrorsIn(const std::string& text) {
  // The last is how the stand-in logs a client's error report.
  constexpr std::string_view kSigns[] = {" error: ", "Sanitizer", "kib-drive: ", "kib-standin: ", " reports:"};
  std::vector<std::string> lines = Split(text, '\n');
  std::erase_if(lines, [&](const std::string& line) {
    return std::ranges::none_of(kSigns, [&](std::string_view sign) { return Contains(line, sign); });
  });
  return lines;
}

std::string ContentOf(const std::string& path) { return FileExists(path) ? ReadFile(path) : ""; }

}  // namespace kib
