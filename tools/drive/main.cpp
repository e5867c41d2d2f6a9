/*
 * Works the client from standard input: Drive runs a frame, then answers one complete line or, if
 * it has none, reads more, so the game keeps moving while no command waits. It ends when the
 * client quits or the input is used up.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include "app/options.hpp"
#include "tools/drive/driver.hpp"

namespace kib {
namespace {

/// Appends what standard input has ready, without waiting. False once it has ended.
bool ReadAvailable(std::string& text) {
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, 0) <= 0) return true;
  char buffer[4096];
  const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
  if (count > 0) text.append(buffer, count);
  return count > 0;
}

void Drive(const Configuration& configuration, double speed, bool onScreen) {
  Driver driver(configuration, speed, onScreen);
  std::string pending;
  while (!driver.IsFinished()) {
    driver.RunFrame();
    if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
      fmt::print("{}\n", driver.Answer(pending.substr(0, end)));
      // Into a pipe the output is buffered, and a caller waiting for the reply would hang without
      // this.
      std::fflush(stdout);
      pending.erase(0, end + 1);
    } else if (!ReadAvailable(pending)) {
      if (pending.empty()) return;
      // A last line without a line break gets one, so the next pass answers it before the loop
      // returns.
      pending += '\n';
    }
  }
}

}  // namespace
}  // namespace kib

int main(int argc, char** argv) {
  double speed = 1;
  bool onScreen = false;
  const kib::ParsedOptions options = kib::ParseOptions(argc, argv, [&](CLI::App& app) {
    app.add_option("--speed", speed, "How many times as fast as the wall's the client's clocks run")
        ->check(CLI::Range(kib::Driver::kSlowest, kib::Driver::kFastest));
    app.add_flag("--on-screen", onScreen, "Shows the game in a window on the display, as the game itself does");
  });
  if (!options.configuration) return options.Report();
  try {
    kib::Drive(*options.configuration, speed, onScreen);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kib-drive: {}\n", error.what());
    return 1;
  }
}
