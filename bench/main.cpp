#include <algorithm>
#include <cstdio>
#include <set>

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

constexpr Measure kMeasures[] = {
    {"frame", MeasureTableFrame},    {"drawing", MeasureDrawing},
    {"cards", MeasureMoreCards},     {"decoding", MeasureDecoding},
    {"start", MeasureStart},         {"memory", MeasurePeakMemory},
    {"session", MeasureLongSession}, {"leaderboard", MeasureLeaderboard},
    {"window", MeasureWindow},
};

int PrintUsage() {
  fmt::print(stderr, "Usage: kib-bench [--brief] [MEASURE...]\nMeasures:");
  for (const Measure& measure : kMeasures) fmt::print(stderr, " {}", measure.name);
  fmt::print(stderr, "\n");
  return 2;
}

int Run(std::set<std::string_view> names) {
  const Effort effort = names.erase("--brief") > 0 ? Effort::Brief : Effort::Full;
  for (const std::string_view name : names) {
    if (std::ranges::count(kMeasures, name, &Measure::name) == 0) return PrintUsage();
  }

  PrintHeading();
  int exitCode = 0;
  for (const Measure& measure : kMeasures) {
    try {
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
  if (argc == 3 && argv[1] == std::string_view(kFirstFrameOption)) ExitAtFirstFrame(argv[2]);
  if (argc == 2 && argv[1] == std::string_view(kEmptyWindowOption)) ExitAtEmptyWindow();
  if (argc > 1 && argv[1] == std::string_view(kScreenOption)) ExitAfterScreen(ParseScreenArguments(argc, argv));
  return Run({argv + 1, argv + argc});
}
