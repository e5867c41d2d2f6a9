/*
 * Reads the command line and runs the chosen measures one after another, each in a child process.
 * The program also starts itself again for single screens and first frames, and main catches those
 * special options before the ordinary ones are read. The exit code is 0 when the measures ran, 1
 * when one of them threw and 2 for a wrong command line; a reach that is not met shows only in its
 * row.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "bench/window_screens.hpp"

namespace kib::bench {
namespace {

struct Measure {
  std::string_view name;
  void (*run)(Effort);
};

// The order here is the order of the run, whatever the order of the names on the command line.
constexpr Measure kMeasures[] = {
    {"frame", MeasureTableFrame},    {"drawing", MeasureDrawing},
    {"cards", MeasureMoreCards},     {"decoding", MeasureDecoding},
    {"start", MeasureStart},         {"memory", MeasurePeakMemory},
    {"session", MeasureLongSession}, {"leaderboard", MeasureLeaderboard},
    {"window", MeasureWindow},
};

int PrintUsage() {
  fmt::print(stderr, "Usage: kib-bench [--brief] [MEASURE...] [WINDOW OPTION VALUE...]\nMeasures:");
  for (const Measure& measure : kMeasures) fmt::print(stderr, " {}", measure.name);
  fmt::print(stderr,
             "\nWindow options, each with a comma-separated list:\n"
             "  --screens first,menu,lobby,shop,table,table8,play,results,game,change\n"
             "  --sizes 1280x720,1920x1080   --months december,june   --rounds 3   --game-minutes 4\n");
  return 2;
}

int Run(const std::vector<std::string_view>& arguments) {
  std::set<std::string_view> names;
  Effort effort = Effort::Full;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--brief") {
      effort = Effort::Brief;
    } else if (!argument.starts_with("--")) {
      // Names are checked while reading, so a misspelt one stops the program before any measure
      // has run.
      if (std::ranges::count(kMeasures, argument, &Measure::name) == 0) return PrintUsage();
      names.insert(argument);
    } else {
      try {
        // Checked first, because the next line steps on to the value and would otherwise read past
        // the end.
        if (index + 1 == arguments.size()) throw std::invalid_argument(fmt::format("{} wants a value", argument));
        // The choice is kept in this process, and the child that runs the window measure inherits
        // it through the fork.
        ChooseWindow(argument, arguments[++index]);
      } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "kib-bench: {}\n", error.what());
        return PrintUsage();
      }
    }
  }

  PrintHeading();
  int exitCode = 0;
  for (const Measure& measure : kMeasures) {
    try {
      // No names means all measures. A failure in one child is reported and the loop goes on to
      // the next.
      if (names.empty() || names.contains(measure.name)) RunInChild([&] { measure.run(effort); });
    } catch (const std::exception& error) {
      fmt::print(stderr, "kib-bench: {}: {}\n", measure.name, error.what());
      exitCode = 1;
    }
  }
  return exitCode;
}

}  // namespace
}  // namespace kib::bench

int main(int argc, char** argv) {
  using namespace kib::bench;
  // These must come before Run, which would take such an option for one of the window measure's
  // and refuse it. None of the three calls comes back on success.
  if (argc == 3 && argv[1] == std::string_view(kFirstFrameOption)) ExitAtFirstFrame(argv[2]);
  if (argc == 2 && argv[1] == std::string_view(kEmptyWindowOption)) ExitAtEmptyWindow();
  if (argc > 1 && argv[1] == std::string_view(kScreenOption)) ExitAfterScreen(ParseScreenArguments(argc, argv));
  return Run({argv + 1, argv + argc});
}
