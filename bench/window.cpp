#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "bench/window_screens.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib::bench {
namespace {

constexpr Vec2 kSmall{1280, 720};
constexpr Vec2 kLarge{1920, 1080};
/// Of an idle screen, and of one where cards move, against a bare window.
constexpr double kIdleReach = 2;
constexpr double kBusyReach = 3;
/// Of a screen at the larger size, against itself at the smaller.
constexpr double kLargerReach = 1.5;
/// The longest frame of the snow or of a scene change at the larger size, in milliseconds.
constexpr double kLongestFrameReach = 22;
/// The start to the first frame, against a bare window's; and the peak memory at a table above a bare window's.
constexpr double kStartReach = 1.3;
constexpr double kMemoryReach = 50;

/// Two days in the future, so that the stand-in's fresh certificate is already valid. Snow falls in December only.
constexpr char kDecember[] = "2027-12-20 12:00:00";
constexpr char kJune[] = "2027-06-15 12:00:00";
constexpr char kFakeClockLibrary[] = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1";

/// Long enough for the snow to fill the view: a flake takes up to 12 s to fall through it.
constexpr Timing kSnowTiming{.warmUp = 14, .counted = 3};
constexpr Timing kTiming{.warmUp = 4, .counted = 3};
constexpr Timing kBriefTiming{.warmUp = 0.3, .counted = 0.3};

struct Named {
  WindowScreen screen;
  const char* name;
  double reach;
  /// Whether the snow can fall on it: the menu scene's screens.
  bool snowy;
};

constexpr std::array<Named, 7> kScreens{{
    {WindowScreen::First, "The first screen, the profile maker,", kIdleReach, true},
    {WindowScreen::Menu, "The menu", kIdleReach, true},
    {WindowScreen::Lobby, "The own lobby", kIdleReach, true},
    {WindowScreen::Shop, "The shop", kIdleReach, false},
    {WindowScreen::TableWaiting, "A quick game's table, waiting for the own turn,", kIdleReach, false},
    {WindowScreen::TablePlaying, "A quick game's table while the bots play", kBusyReach, false},
    {WindowScreen::IntoMenu, "The way from the welcome window into the menu", kBusyReach, true},
}};

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

/// The stand-in's hosts on free ports, for the whole measure; the games find them through the variables it sets.
class Hosts {
 public:
  Hosts() {
    const std::string program = ProgramFolder() + "/kib-standin";
    id_ = fork();
    if (id_ == 0) {
      const std::string errors = folder_ / "stderr";
      std::freopen(errors.c_str(), "a", stderr);
      std::freopen("/dev/null", "r", stdin);
      execl(program.c_str(), "kib-standin", "--data-dir", folder_.Path().c_str(), "--web-port", "0", "--game-port", "0",
            "--seed", "1", nullptr);
      std::_Exit(127);
    }
    if (id_ < 0) throw std::runtime_error("Cannot start the stand-in");
    for (int tries = 0; !ContentOf(folder_ / "client.env").ends_with('\n'); ++tries) {
      if (tries == 200 || waitpid(id_, nullptr, WNOHANG) != 0) throw std::runtime_error("The stand-in did not start");
      usleep(50'000);
    }
    for (const std::string& variable : SplitNonEmpty(ContentOf(folder_ / "client.env"), '\n')) {
      const std::size_t equals = variable.find('=');
      setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
  }
  Hosts(const Hosts&) = delete;
  Hosts& operator=(const Hosts&) = delete;
  ~Hosts() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

 private:
  static std::string ContentOf(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  TempFolder folder_;
  pid_t id_ = -1;
};

/// With the start from the moment its process was asked for to its first frame shown, in seconds.
struct Figures {
  ScreenFigures counted;
  double startSeconds = 0;
};

/// Runs the screen in a program of its own, under a clock that reads `date`.
Figures RunScreen(ScreenRun run, const char* date) {
  const TempFolder results;
  run.resultFile = results / "figures";
  const std::vector<std::string> arguments = ScreenArguments(run);
  const double start = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const std::string errors = results / "stderr";
  try {
    RunInChild([&] {
      // The sound library tells of a missing device at length.
      std::freopen(errors.c_str(), "w", stderr);
      std::vector<char*> pointers;
      for (const std::string& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
      pointers.push_back(nullptr);
      setenv("LD_PRELOAD", kFakeClockLibrary, 1);
      setenv("FAKETIME", fmt::format("@{}", date).c_str(), 1);
      // The frames are paced on the steady clock, which stays true.
      setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
      execv("/proc/self/exe", pointers.data());
      throw std::runtime_error("Cannot start the program again");
    });
  } catch (const std::exception&) {
    std::ifstream file(errors);
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("kib-bench")) fmt::print(stderr, "{}\n", line);
    }
    throw;
  }
  const ScreenFigures counted = ScreenFigures::Read(run.resultFile);
  Figures figures{counted, counted.firstFrame - start};
  return figures;
}

struct Case {
  Named named;
  bool december;
  /// Whether a brief run has it too.
  bool brief;
  std::string Name() const {
    if (!named.snowy) return named.name;
    return fmt::format("{} {}", named.name, december ? "in December's snow" : "in June");
  }
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Named& named : kScreens) {
    const bool brief = named.screen == WindowScreen::First || named.screen == WindowScreen::Menu;
    cases.push_back({named, true, brief});
    if (named.snowy) cases.push_back({named, false, false});
  }
  return cases;
}

/// The figures of every case, and of the bare window first, at one size.
using Round = std::vector<Figures>;

class Runs {
 public:
  explicit Runs(Effort effort) : effort_(effort) {}

  Round TimeRound(Vec2 size) {
    const bool full = effort_ == Effort::Full;
    Round round{
        RunScreen({.screen = WindowScreen::Bare, .size = size, .timing = full ? kTiming : kBriefTiming}, kDecember)};
    for (const Case& each : Cases()) {
      if (!full && !each.brief) continue;
      const TempFolder data;
      if (each.named.screen == WindowScreen::IntoMenu) {
        RunScreen({.screen = WindowScreen::Profile, .size = size, .dataDir = data.Path()}, kJune);
      }
      const Timing timing = !full ? kBriefTiming : each.december && each.named.snowy ? kSnowTiming : kTiming;
      round.push_back(RunScreen({.screen = each.named.screen, .size = size, .dataDir = data.Path(), .timing = timing},
                                each.december ? kDecember : kJune));
    }
    return round;
  }

 private:
  Effort effort_;
};

std::string Times(const Samples& ratios) { return fmt::format("{:.2f} ×", ratios.Median()); }

}  // namespace

void ScreenFigures::Write(const std::string& file) const {
  std::ofstream(file) << fmt::format("{} {} {} {} {}\n", milliseconds, framesPerSecond, longest, peakMebibytes,
                                     firstFrame);
}

ScreenFigures ScreenFigures::Read(const std::string& file) {
  std::ifstream in(file);
  ScreenFigures figures;
  if (!(in >> figures.milliseconds >> figures.framesPerSecond >> figures.longest >> figures.peakMebibytes >>
        figures.firstFrame)) {
    throw std::runtime_error("A screen's process gave no figures");
  }
  return figures;
}

std::vector<std::string> ScreenArguments(const ScreenRun& run) {
  return {"kib-bench",
          kScreenOption,
          fmt::to_string(static_cast<int>(run.screen)),
          fmt::format("{}", run.size.x),
          fmt::format("{}", run.size.y),
          run.dataDir.empty() ? "-" : run.dataDir,
          run.resultFile,
          fmt::format("{}", run.timing.warmUp),
          fmt::format("{}", run.timing.counted)};
}

ScreenRun ParseScreenArguments(int count, const char* const* arguments) {
  if (count != 9) throw std::invalid_argument("Expected a screen, a size, a folder, a file and a timing");
  return {.screen = static_cast<WindowScreen>(ParseInt(arguments[2])),
          .size = {ParseFloat(arguments[3]), ParseFloat(arguments[4])},
          .dataDir = arguments[5] == std::string_view("-") ? "" : arguments[5],
          .resultFile = arguments[6],
          .timing = {ParseDouble(arguments[7]), ParseDouble(arguments[8])}};
}

void MeasureWindow(Effort effort) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    PrintRow("The whole game in a window, against a bare window", "a display", "none: DISPLAY is not set", true);
    return;
  }
  const bool full = effort == Effort::Full;
  const Hosts hosts;
  Runs runs(effort);
  std::vector<Round> small;
  std::vector<Round> large;
  // By turns, so that a change in the machine's load falls on all. A brief run needs only one size and month to
  // show that the measure works.
  for (int run = 0; run < (full ? 3 : 1); ++run) {
    small.push_back(runs.TimeRound(kSmall));
    if (full) large.push_back(runs.TimeRound(kLarge));
  }

  const std::vector<Case> cases = Cases();
  std::size_t column = 0;
  for (const Case& each : cases) {
    if (!full && !each.brief) continue;
    ++column;
    Samples againstBare;
    Samples largeAgainstBare;
    Samples larger;
    Samples game;
    Samples bare;
    Samples gameLarge;
    Samples bareLarge;
    Samples framesPerSecond;
    Samples longest;
    for (std::size_t run = 0; run < small.size(); ++run) {
      againstBare.Add(small[run][column].counted.milliseconds / small[run][0].counted.milliseconds);
      game.Add(small[run][column].counted.milliseconds);
      bare.Add(small[run][0].counted.milliseconds);
    }
    for (std::size_t run = 0; run < large.size(); ++run) {
      largeAgainstBare.Add(large[run][column].counted.milliseconds / large[run][0].counted.milliseconds);
      larger.Add(large[run][column].counted.milliseconds / small[run][column].counted.milliseconds);
      gameLarge.Add(large[run][column].counted.milliseconds);
      bareLarge.Add(large[run][0].counted.milliseconds);
      framesPerSecond.Add(large[run][column].counted.framesPerSecond);
      longest.Add(large[run][column].counted.longest);
    }
    const std::string name = each.Name();
    const double reach = each.named.reach;
    PrintRow(fmt::format("{} at 1280 × 720: the whole process's processor time a frame, against a bare window's", name),
             fmt::format("{:.0f} ×", reach),
             fmt::format("{} ({:.2f} and {:.2f} ms)", Times(againstBare), game.Median(), bare.Median()),
             againstBare.Median() <= reach);
    if (!full) continue;
    PrintRow(fmt::format("{} at 1920 × 1080, against a bare window", name), fmt::format("{:.0f} ×", reach),
             fmt::format("{} ({:.2f} and {:.2f} ms)", Times(largeAgainstBare), gameLarge.Median(), bareLarge.Median()),
             largeAgainstBare.Median() <= reach);
    PrintRow("The same at 1920 × 1080, against at 1280 × 720", fmt::format("{:.1f} ×", kLargerReach), Times(larger),
             larger.Median() <= kLargerReach);
    if (each.named.screen == WindowScreen::IntoMenu || (each.december && each.named.snowy)) {
      PrintRow("Its longest frame at 1920 × 1080, and its frames a second",
               fmt::format("{:.0f} ms", kLongestFrameReach),
               fmt::format("{:.0f} ms, {:.0f} a second", longest.Median(), framesPerSecond.Median()),
               longest.Median() <= kLongestFrameReach);
    }
    Samples start;
    Samples bareStart;
    Samples memory;
    Samples bareMemory;
    for (const Round& round : small) {
      start.Add(round[column].startSeconds);
      bareStart.Add(round[0].startSeconds);
      memory.Add(round[column].counted.peakMebibytes);
      bareMemory.Add(round[0].counted.peakMebibytes);
    }
    if (each.named.screen == WindowScreen::First && each.december) {
      const double ratio = start.Median() / bareStart.Median();
      PrintRow("Its process's start to the first frame at 1280 × 720, against a bare window's",
               fmt::format("{} ×", kStartReach),
               fmt::format("{:.2f} × ({:.2f} and {:.2f} s)", ratio, start.Median(), bareStart.Median()),
               ratio <= kStartReach);
    }
    if (each.named.screen == WindowScreen::TablePlaying) {
      const double above = memory.Median() - bareMemory.Median();
      PrintRow("Its peak memory at 1280 × 720, above a bare window's", fmt::format("{:.0f} MiB", kMemoryReach),
               fmt::format("{:.0f} MiB ({:.0f} and {:.0f} MiB)", above, memory.Median(), bareMemory.Median()),
               above <= kMemoryReach);
    }
  }
}

}  // namespace kib::bench
