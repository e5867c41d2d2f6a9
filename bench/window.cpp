#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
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

/// After the stand-in's fresh certificate begins, and before it ends. Snow falls in December only.
constexpr char kDecember[] = "2027-12-20 12:00:00";
constexpr char kJune[] = "2027-06-15 12:00:00";
constexpr char kFakeClockLibrary[] = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1";

/// Long enough for the snow to fill the view: a flake takes up to 12 s to fall through it.
constexpr Timing kSnowTiming{.warmUp = 14, .counted = 3};
constexpr Timing kTiming{.warmUp = 4, .counted = 3};
constexpr Timing kBriefTiming{.warmUp = 0.3, .counted = 0.3};
/// A whole quick game is counted for at most this long, unless asked otherwise; its first round takes some minutes.
constexpr double kGameMinutes = 5;

struct Kind {
  WindowScreen screen;
  /// As the screen is chosen on the command line.
  const char* option;
  const char* name;
  /// Of its processor time a frame against a bare window's; none for a scene change, which has its longest frame.
  std::optional<double> reach;
  /// Whether the snow can fall on it: the menu scene's screens.
  bool snowy;
  /// Whether a brief run has it too.
  bool brief = false;
};

/// Every screen measured, in the order of the table; each is reached in its own way in window_game.cpp.
constexpr Kind kKinds[] = {
    {WindowScreen::First, "first", "The first screen, the profile maker,", kIdleReach, true, true},
    {WindowScreen::Menu, "menu", "The menu", kIdleReach, true, true},
    {WindowScreen::Lobby, "lobby", "The own lobby", kIdleReach, true},
    {WindowScreen::Shop, "shop", "The shop", kIdleReach, false},
    {WindowScreen::TableWaiting, "table", "A quick game's table, waiting for the own turn,", kIdleReach, false},
    {WindowScreen::FullTable, "table8", "A table of 8, waiting for the own turn,", kIdleReach, false},
    {WindowScreen::TablePlaying, "play", "A quick game's table while the bots play", kBusyReach, false},
    {WindowScreen::Results, "results", "The results of a quick game's first round", kBusyReach, false},
    {WindowScreen::WholeGame, "game", "A quick game on average, played from its first turn", kBusyReach, false},
    {WindowScreen::IntoMenu, "change", "The scene change from the welcome window into the menu", std::nullopt, true},
};

/// What a developer narrows the measure to; all of it by default.
struct Choice {
  std::vector<const Kind*> kinds;
  std::vector<Vec2> sizes{kSmall, kLarge};
  /// December, June or both, in this order.
  std::vector<bool> decembers{true, false};
  int rounds = 3;
  double gameMinutes = kGameMinutes;
};

Choice& Chosen() {
  static Choice choice;
  return choice;
}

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

  /// Throws when the stand-in has gone, so that no later screen waits for it in vain.
  void CheckAlive() const {
    if (waitpid(id_, nullptr, WNOHANG) != 0) throw std::runtime_error("The stand-in has ended");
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

/// Runs the screen in a program of its own, under a clock that reads `date`, or the true clock without one. Throws
/// with the reason it gave.
std::vector<Figures> RunScreen(ScreenRun run, const char* date) {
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
      if (date) {
        setenv("LD_PRELOAD", kFakeClockLibrary, 1);
        setenv("FAKETIME", fmt::format("@{}", date).c_str(), 1);
        // The frames are paced on the steady clock, which stays true.
        setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
        // Faked file times make every font folder look changed, and the font configuration would read them all again
        // at each start, and rewrite the system's font cache.
        setenv("NO_FAKE_STAT", "1", 1);
      }
      execv("/proc/self/exe", pointers.data());
      throw std::runtime_error("Cannot start the program again");
    });
  } catch (const std::exception&) {
    std::ifstream file(errors);
    std::string reason = "its process failed";
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("kib-bench: ")) reason = line.substr(11);
    }
    throw std::runtime_error(reason);
  }
  std::vector<Figures> figures;
  for (const ScreenFigures& counted : ScreenFigures::Read(run.resultFile)) {
    figures.push_back({counted, counted.firstFrame - start});
  }
  return figures;
}

struct Case {
  const Kind* kind;
  bool december;
  std::string Name() const {
    if (!kind->snowy) return kind->name;
    return fmt::format("{} {}", kind->name, december ? "in December's snow" : "in June");
  }
  bool HasSnow() const { return kind->snowy && december; }
  Timing TimingFor(Effort effort) const {
    if (effort == Effort::Brief) return kBriefTiming;
    // The results are counted within a whole game.
    if (kind->screen == WindowScreen::WholeGame || kind->screen == WindowScreen::Results) {
      return {.counted = Chosen().gameMinutes * 60};
    }
    return HasSnow() ? kSnowTiming : kTiming;
  }
};

bool IsDecemberNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mon == 11;
}

std::vector<Case> Cases(Effort effort) {
  const Choice& choice = Chosen();
  std::vector<Case> cases;
  for (const Kind& kind : kKinds) {
    if (effort == Effort::Brief) {
      if (kind.brief) cases.push_back({&kind, IsDecemberNow()});
      continue;
    }
    if (!choice.kinds.empty() && std::ranges::count(choice.kinds, &kind) == 0) continue;
    if (!kind.snowy) {
      cases.push_back({&kind, choice.decembers.front()});
      continue;
    }
    for (const bool december : choice.decembers) cases.push_back({&kind, december});
  }
  return cases;
}

/// A screen's figures, or why it was not reached.
struct Outcome {
  std::optional<Figures> figures;
  std::string failure;
};

/// Every outcome of one size in one round: the bare window's first, then each case's.
using Round = std::vector<Outcome>;

/// What a process gave, or why it failed twice.
struct Given {
  std::vector<Figures> figures;
  std::string failure;
};

/// The processes that give a case's figures: most have one of their own, the results are counted within a whole game.
WindowScreen ProcessOf(const Case& each) {
  return each.kind->screen == WindowScreen::Results ? WindowScreen::WholeGame : each.kind->screen;
}

Round TimeRound(Effort effort, const std::vector<Case>& cases, Vec2 size, const Hosts& hosts) {
  const bool full = effort == Effort::Full;
  // A brief run keeps the true clock: the faked one fails under the sanitizers' allocator, as CI builds the bench.
  const auto clock = [full](bool december) -> const char* {
    if (!full) return nullptr;
    return december ? kDecember : kJune;
  };
  const Timing bareTiming = full ? kTiming : kBriefTiming;
  Round round{{RunScreen({.screen = WindowScreen::Bare, .size = size, .timing = bareTiming}, clock(true)).at(0), ""}};
  // What each process gave under each clock, so that one that gives two cases runs once.
  std::map<std::pair<WindowScreen, bool>, Given> given;
  for (const Case& each : cases) {
    const WindowScreen process = ProcessOf(each);
    auto& [figures, failure] = given[{process, each.december}];
    // A new player each time, whom no lobby or match of an earlier run holds; once more if the way failed.
    for (int attempt = 0; attempt < 2 && figures.empty() && (attempt == 0) == failure.empty(); ++attempt) {
      hosts.CheckAlive();
      const TempFolder data;
      try {
        if (process == WindowScreen::IntoMenu) {
          RunScreen({.screen = WindowScreen::Profile, .size = size, .dataDir = data.Path()}, clock(false));
        }
        figures = RunScreen({.screen = process, .size = size, .dataDir = data.Path(), .timing = each.TimingFor(effort)},
                            clock(each.december));
      } catch (const std::exception& error) {
        failure = error.what();
        fmt::print(stderr, "kib-bench: {} at {} × {}: {}\n", each.Name(), size.x, size.y, error.what());
      }
    }
    const std::size_t index = each.kind->screen == WindowScreen::Results ? 1 : 0;
    if (index < figures.size()) {
      round.push_back({figures[index], ""});
    } else {
      round.push_back({std::nullopt, figures.empty() ? failure
                                                     : fmt::format("the first round lasted beyond the {} min counted",
                                                                   Chosen().gameMinutes)});
    }
  }
  return round;
}

std::string SizeName(Vec2 size) { return fmt::format("{} × {}", size.x, size.y); }

/// A median of the rounds that reached the screen, and a word on those that did not.
struct Gathered {
  Samples values;
  int count = 0;
  std::string failure;

  void Add(const Outcome& outcome, FunctionRef<double(const Figures&)> figure) {
    if (!outcome.figures) {
      failure = outcome.failure;
      return;
    }
    values.Add(figure(*outcome.figures));
    ++count;
  }
  /// What to add to a figure when a round is missing.
  std::string Missing(int rounds) const {
    return count == rounds ? "" : fmt::format("; {} of {} rounds reached it ({})", count, rounds, failure);
  }
};

void PrintUnreached(std::string_view measure, std::string_view reach, const Gathered& gathered) {
  PrintRow(measure, reach, fmt::format("not reached: {}", gathered.failure), false);
}

/// The rows of one case: against the bare window at each size, the larger size against the smaller, its longest
/// frame where it has a reach, and the start and memory where they are judged.
void PrintCase(const Case& each, std::size_t column, const std::vector<std::vector<Round>>& rounds) {
  const std::vector<Vec2>& sizes = Chosen().sizes;
  const int count = static_cast<int>(rounds.size());
  const std::string name = each.Name();
  const auto at = [&](std::size_t size, std::size_t round) -> const Outcome& { return rounds[round][size][column]; };
  const auto bare = [&](std::size_t size, std::size_t round) { return rounds[round][size][0].figures->counted; };

  for (std::size_t size = 0; size < sizes.size(); ++size) {
    Gathered ratio;
    Gathered game;
    Gathered bareMilliseconds;
    Gathered perSecond;
    Gathered minutes;
    Gathered ended;
    Gathered after;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
      const double bareFrame = bare(size, round).milliseconds;
      ratio.Add(at(size, round), [&](const Figures& figures) { return figures.counted.milliseconds / bareFrame; });
      game.Add(at(size, round), [](const Figures& figures) { return figures.counted.milliseconds; });
      bareMilliseconds.Add(rounds[round][size][0], [](const Figures& figures) { return figures.counted.milliseconds; });
      perSecond.Add(at(size, round), [](const Figures& figures) { return figures.counted.framesPerSecond; });
      minutes.Add(at(size, round), [](const Figures& figures) { return figures.counted.seconds / 60; });
      ended.Add(at(size, round), [](const Figures& figures) { return figures.counted.ended ? 1.0 : 0.0; });
      after.Add(at(size, round), [](const Figures& figures) { return figures.counted.after / 60; });
    }
    const std::string measure = fmt::format(
        "{} at {}: the whole process's processor time a frame, against a bare window's", name, SizeName(sizes[size]));
    const std::string reach = each.kind->reach ? fmt::format("{:.0f} ×", *each.kind->reach) : "none";
    if (ratio.count == 0) {
      PrintUnreached(measure, reach, ratio);
      continue;
    }
    std::string figure = fmt::format("{:.2f} × ({:.2f} and {:.2f} ms, {:.0f} frames a second)", ratio.values.Median(),
                                     game.values.Median(), bareMilliseconds.values.Median(), perSecond.values.Median());
    if (each.kind->screen == WindowScreen::WholeGame) {
      figure += ended.values.Median() > 0.5 ? fmt::format(", the whole game: {:.1f} min", minutes.values.Median())
                                            : fmt::format(", its first {:.1f} min", minutes.values.Median());
    }
    if (each.kind->screen == WindowScreen::Results) {
      figure += fmt::format(", shown after {:.1f} min of play", after.values.Median());
    }
    PrintRow(measure, reach, figure + ratio.Missing(count),
             !each.kind->reach || ratio.values.Median() <= *each.kind->reach);
  }

  const std::size_t largest = sizes.size() - 1;
  if (sizes.size() > 1) {
    Gathered larger;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
      if (!at(0, round).figures) {
        larger.Add(at(0, round), [](const Figures&) { return 0.0; });
        continue;
      }
      const double smaller = at(0, round).figures->counted.milliseconds;
      larger.Add(at(largest, round), [&](const Figures& figures) { return figures.counted.milliseconds / smaller; });
    }
    const std::string measure =
        fmt::format("The same at {}, against at {}", SizeName(sizes[largest]), SizeName(sizes[0]));
    const std::string reach = fmt::format("{:.1f} ×", kLargerReach);
    if (larger.count == 0) {
      PrintUnreached(measure, reach, larger);
    } else {
      PrintRow(measure, reach, fmt::format("{:.2f} ×", larger.values.Median()), larger.values.Median() <= kLargerReach);
    }
  }

  if (each.HasSnow() || each.kind->screen == WindowScreen::IntoMenu) {
    Gathered longest;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
      longest.Add(at(largest, round), [](const Figures& figures) { return figures.counted.longest; });
    }
    const std::string measure = fmt::format("Its longest frame at {}", SizeName(sizes[largest]));
    const std::string reach = fmt::format("{:.0f} ms", kLongestFrameReach);
    if (longest.count == 0) {
      PrintUnreached(measure, reach, longest);
    } else {
      PrintRow(measure, reach, fmt::format("{:.0f} ms", longest.values.Median()),
               longest.values.Median() <= kLongestFrameReach);
    }
  }

  const bool judgesStart = each.kind->screen == WindowScreen::First && each.december == Chosen().decembers.front();
  const bool judgesMemory = each.kind->screen == WindowScreen::FullTable;
  if (!judgesStart && !judgesMemory) return;
  Gathered game;
  Gathered bareFigure;
  for (std::size_t round = 0; round < rounds.size(); ++round) {
    const auto figure = [&](const Figures& figures) {
      return judgesStart ? figures.startSeconds : figures.counted.peakMebibytes;
    };
    game.Add(at(0, round), figure);
    bareFigure.Add(rounds[round][0][0], figure);
  }
  if (judgesStart) {
    const std::string measure =
        fmt::format("Its process's start to the first frame at {}, against a bare window's", SizeName(sizes[0]));
    const std::string reach = fmt::format("{} ×", kStartReach);
    if (game.count == 0) return PrintUnreached(measure, reach, game);
    const double ratio = game.values.Median() / bareFigure.values.Median();
    PrintRow(measure, reach,
             fmt::format("{:.2f} × ({:.2f} and {:.2f} s)", ratio, game.values.Median(), bareFigure.values.Median()),
             ratio <= kStartReach);
    return;
  }
  const std::string measure = fmt::format("Its peak memory at {}, above a bare window's", SizeName(sizes[0]));
  const std::string reach = fmt::format("{:.0f} MiB", kMemoryReach);
  if (game.count == 0) return PrintUnreached(measure, reach, game);
  const double above = game.values.Median() - bareFigure.values.Median();
  PrintRow(measure, reach,
           fmt::format("{:.0f} MiB ({:.0f} and {:.0f} MiB)", above, game.values.Median(), bareFigure.values.Median()),
           above <= kMemoryReach);
}

std::vector<std::string> SplitChoice(std::string_view value) {
  std::vector<std::string> parts = SplitNonEmpty(value, ',');
  if (parts.empty()) throw std::invalid_argument("An empty choice");
  return parts;
}

double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

}  // namespace

void ScreenFigures::Write(const std::string& file, const std::vector<ScreenFigures>& all) {
  std::ofstream out(file);
  for (const ScreenFigures& figures : all) {
    out << fmt::format("{} {} {} {} {} {} {} {}\n", figures.milliseconds, figures.framesPerSecond, figures.longest,
                       figures.peakMebibytes, figures.firstFrame, figures.seconds, figures.ended ? 1 : 0,
                       figures.after);
  }
}

std::vector<ScreenFigures> ScreenFigures::Read(const std::string& file) {
  std::ifstream in(file);
  std::vector<ScreenFigures> all;
  for (ScreenFigures figures; in >> figures.milliseconds >> figures.framesPerSecond >> figures.longest >>
                              figures.peakMebibytes >> figures.firstFrame >> figures.seconds >> figures.ended >>
                              figures.after;) {
    all.push_back(figures);
  }
  if (all.empty()) throw std::runtime_error("A screen's process gave no figures");
  return all;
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

void ChooseWindow(std::string_view option, std::string_view value) {
  Choice& choice = Chosen();
  if (option == "--screens") {
    choice.kinds.clear();
    for (const std::string& name : SplitChoice(value)) {
      const auto* kind = std::ranges::find(kKinds, name, &Kind::option);
      if (kind == std::end(kKinds)) throw std::invalid_argument(fmt::format("No screen is called {:?}", name));
      choice.kinds.push_back(kind);
    }
  } else if (option == "--sizes") {
    choice.sizes.clear();
    for (const std::string& name : SplitChoice(value)) {
      const std::vector<std::string> sides = Split(name, 'x');
      const std::optional<int> width = sides.size() == 2 ? TryParseInt(sides[0]) : std::nullopt;
      const std::optional<int> height = sides.size() == 2 ? TryParseInt(sides[1]) : std::nullopt;
      if (!width || !height || *width <= 0 || *height <= 0) {
        throw std::invalid_argument(fmt::format("A size is WIDTHxHEIGHT, not {:?}", name));
      }
      choice.sizes.push_back({static_cast<float>(*width), static_cast<float>(*height)});
    }
  } else if (option == "--months") {
    choice.decembers.clear();
    for (const std::string& name : SplitChoice(value)) {
      if (name != "december" && name != "june") throw std::invalid_argument("A month is december or june");
      choice.decembers.push_back(name == "december");
    }
  } else if (option == "--rounds" || option == "--game-minutes") {
    const std::optional<double> number = TryParseDouble(value);
    if (!number || *number <= 0) throw std::invalid_argument(fmt::format("{} wants a number above 0", option));
    if (option == "--rounds") {
      choice.rounds = std::max(1, static_cast<int>(*number));
    } else {
      choice.gameMinutes = *number;
    }
  } else {
    throw std::invalid_argument(fmt::format("The window measure has no option {}", option));
  }
}

void MeasureWindow(Effort effort) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    PrintRow("The whole game in a window, against a bare window", "a display", "none: DISPLAY is not set", true);
    return;
  }
  // The game finds its pictures and texts beside the program; a copy of the program alone shows an empty view, on
  // which every screen would be waited for in vain.
  const std::filesystem::path files = std::filesystem::path(ProgramFolder()).parent_path() / "share" / "kib";
  if (!std::filesystem::is_directory(files) || !std::filesystem::exists(ProgramFolder() + "/kib-standin")) {
    throw std::runtime_error(
        fmt::format("The game's files ({}) or the stand-in are not beside this program", files.string()));
  }
  const bool full = effort == Effort::Full;
  // A brief run needs only one size and month to show that the measure works.
  const std::vector<Vec2> sizes = full ? Chosen().sizes : std::vector<Vec2>{kSmall};
  if (!full) Chosen().sizes = sizes;
  const std::vector<Case> cases = Cases(effort);
  const Hosts hosts;
  const double loadBefore = LoadAverage();
  std::vector<std::vector<Round>> rounds;
  // By turns, so that a change in the machine's load falls on all.
  for (int round = 0; round < (full ? Chosen().rounds : 1); ++round) {
    std::vector<Round>& bySize = rounds.emplace_back();
    for (const Vec2 size : sizes) bySize.push_back(TimeRound(effort, cases, size, hosts));
  }
  for (std::size_t column = 0; column < cases.size(); ++column) PrintCase(cases[column], column + 1, rounds);
  if (full) fmt::print("\nThe machine's load average: {:.1f} before, {:.1f} after.\n", loadBefore, LoadAverage());
}

}  // namespace kib::bench
