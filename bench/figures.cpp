/*
 * Gathers the figures that the measures compare and prints them as rows of a Markdown table. Times
 * come from the processor clocks, memory from Linux's /proc/self/status. RunInChild forks, so that
 * work has its own memory and its use can be told apart; RunInChildFor builds on it and brings one
 * number back through a pipe.
 */
#include "bench/figures.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kib::bench {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMebibytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The rest of the line is a number in kB, and std::stod skips the blanks before it and stops
    // at the unit: 51200 kB gives 50 MiB.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  throw std::runtime_error("The system does not tell how much memory is used");
}

}  // namespace

void Samples::Time(FunctionRef<void()> work) {
  const double start = ThreadMilliseconds();
  work();
  Add(ThreadMilliseconds() - start);
}

double Samples::Median() const {
  std::vector<double> sorted = values_;
  std::ranges::sort(sorted);
  // With an even count this is the upper of the two middle values: of four, the third. Without
  // samples, at() throws.
  return sorted.at(sorted.size() / 2);
}

double ProcessMilliseconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto milliseconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return milliseconds(used.ru_utime) + milliseconds(used.ru_stime);
}

double ResidentMemory() {
  // Hands freed heap pages back to the system first, so that memory the allocator merely keeps is
  // counted less.
  malloc_trim(0);
  return StatusMebibytes("VmRSS:");
}

double PeakResidentMemory() { return StatusMebibytes("VmHWM:"); }

rusage RunInChild(FunctionRef<void()> work) {
  // The child inherits a copy of the buffer, and would print anything still in it a second time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      // The child must end here on either way out, or it would return into the parent's code.
      // Unlike _Exit, exit also flushes the rows that the work has printed.
      std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  rusage usage{};
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (child < 0 || wait4(child, &status, 0, &usage) < 0 || status != 0) throw std::runtime_error("Its process failed");
  return usage;
}

double RunInChildFor(FunctionRef<double()> work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
  double figure = 0;
  try {
    RunInChild([&] {
      close(ends[0]);
      const double result = work();
      if (write(ends[1], &result, sizeof result) != sizeof result) throw std::runtime_error("Cannot hand on a figure");
    });
  } catch (...) {
    close(ends[0]);
    close(ends[1]);
    throw;
  }
  // As long as the parent holds a writing end, reading an empty pipe would block instead of
  // reporting its end. Reading only after the child has ended is fine, since one double fits in
  // the pipe's buffer.
  close(ends[1]);
  const bool got = read(ends[0], &figure, sizeof figure) == sizeof figure;
  close(ends[0]);
  if (!got) throw std::runtime_error("Its process gave no figure");
  return figure;
}

void PrintHeading() { fmt::print("| Measure | Reach | Measured | Met |\n|---|---|---|---|\n"); }

void PrintRow(std::string_view measure, std::string_view reach, std::string_view figure, bool met) {
  fmt::print("| {} | {} | {} | {} |\n", measure, reach, figure, met ? "yes" : "**no**");
}

}  // namespace kib::bench
