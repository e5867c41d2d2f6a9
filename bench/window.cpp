#include "platform/window.hpp"

#include <array>
#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "app/frame_pacer.hpp"
#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "engine/render/renderer.hpp"
#include "tests/harness/set_up.hpp"

namespace kib::bench {
namespace {

constexpr double kReach = 4;
constexpr double kLargerReach = 2;
constexpr Vec2 kSmall{1280, 720};
constexpr Vec2 kLarge{1920, 1080};
/// A card of the hand, at 1280 × 720.
constexpr Vec2 kCardPixels{120, 180};

enum class Screen { Bare, First, Menu, Table };

struct Named {
  Screen screen;
  const char* name;
};

constexpr std::array<Named, 3> kScreens{{
    {Screen::First, "The idle first screen, the profile maker in the snow,"},
    {Screen::Menu, "The idle menu"},
    {Screen::Table, "A table with 8 seats of 15 cards"},
}};

bool HasDisplay() {
  const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

double ProcessMilliseconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto milliseconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return milliseconds(used.ru_utime) + milliseconds(used.ru_stime);
}

/// Runs frames at the game's rate on the wall's clock, and gives the processor time of the whole process for each of
/// the counted ones: every thread, the driver's too, in the user's and the system's time.
double TimeFrames(Window& window, int warmUp, int counted, FunctionRef<void()> frame) {
  FramePacer pacer;
  double start = 0;
  for (int i = 0; i < warmUp + counted; ++i) {
    if (i == warmUp) start = ProcessMilliseconds();
    pacer.WaitForNext(kFramesPerSecond);
    window.PollEvents();
    frame();
  }
  return (ProcessMilliseconds() - start) / counted;
}

/// Clears, draws one card-sized rectangle and presents, as the least that a game can do.
double TimeBareWindow(Window& window, int warmUp, int counted) {
  SDL_Renderer* renderer = window.NativeRenderer();
  const Vec2 card = kCardPixels * (window.PixelSize().y / kSmall.y);
  const SDL_FRect rect{card.x, card.y, card.x, card.y};
  return TimeFrames(window, warmUp, counted, [&] {
    SDL_SetRenderDrawColor(renderer, 24, 26, 60, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 230, 60, 80, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRectF(renderer, &rect);
    SDL_RenderPresent(renderer);
  });
}

void SetUp(BenchClient& game, Screen screen) {
  switch (screen) {
    case Screen::First:
      // Snow falls in the last days of the year.
      game.clock.Advance(Moment::FromDate(2025, 12, 20) - Moment::Now());
      StartClient(game);
      break;
    case Screen::Menu:
      StartAtMenu(game);
      break;
    case Screen::Table:
      DealTable(game, FullTable());
      break;
    case Screen::Bare:
      break;
  }
}

/// In a process of its own, since the client can be made only once.
double TimeScreen(Screen screen, Vec2 size, Effort effort) {
  const int warmUp = effort == Effort::Full ? kFramesPerSecond : 2;
  const int counted = effort == Effort::Full ? 3 * kFramesPerSecond : 2;
  return RunInChildFor([&] {
    Window window({.title = "kib-bench",
                   .width = static_cast<int>(size.x),
                   .height = static_cast<int>(size.y),
                   .offscreen = !HasDisplay()});
    if (screen == Screen::Bare) return TimeBareWindow(window, warmUp, counted);
    BenchClient game;
    game.client.stage.SetScreenSize(window.View().Size());
    SetUp(game, screen);
    Renderer renderer(window);
    const double milliseconds = TimeFrames(window, warmUp, counted, [&] {
      game.RunFrame([&] {
        renderer.Draw(game.client.stage);
        window.Present(renderer.Changed());
      });
    });
    game.RequireNoErrors();
    return milliseconds;
  });
}

/// Each screen's time, and the bare window's, at one size.
using Round = std::array<double, kScreens.size() + 1>;

Round TimeRound(Vec2 size, Effort effort) {
  Round round{TimeScreen(Screen::Bare, size, effort)};
  for (std::size_t i = 0; i < kScreens.size(); ++i) round[i + 1] = TimeScreen(kScreens[i].screen, size, effort);
  return round;
}

}  // namespace

void MeasureWindow(Effort effort) {
  std::vector<Round> small;
  std::vector<Round> large;
  // By turns, so that a change in the machine's load falls on all. A brief run needs only one size to show that the
  // measure works.
  const bool full = effort == Effort::Full;
  for (int run = 0; run < (full ? 3 : 1); ++run) {
    small.push_back(TimeRound(kSmall, effort));
    if (full) large.push_back(TimeRound(kLarge, effort));
  }
  const std::string where = HasDisplay() ? "in a window" : "off screen, for want of a display,";
  for (std::size_t i = 0; i < kScreens.size(); ++i) {
    Samples againstBare;
    Samples larger;
    Samples game;
    Samples bare;
    Samples gameLarge;
    for (std::size_t run = 0; run < small.size(); ++run) {
      againstBare.Add(small[run][i + 1] / small[run][0]);
      game.Add(small[run][i + 1]);
      bare.Add(small[run][0]);
    }
    for (std::size_t run = 0; run < large.size(); ++run) {
      larger.Add(large[run][i + 1] / small[run][i + 1]);
      gameLarge.Add(large[run][i + 1]);
    }
    PrintRow(fmt::format("{} {} at 1280 × 720: the whole process's processor time a frame, against a bare window's",
                         kScreens[i].name, where),
             fmt::format("{:.0f} ×", kReach),
             fmt::format("{:.2f} × ({:.2f} and {:.2f} ms)", againstBare.Median(), game.Median(), bare.Median()),
             againstBare.Median() <= kReach);
    if (!full) continue;
    PrintRow("The same at 1920 × 1080, against at 1280 × 720", fmt::format("{:.0f} ×", kLargerReach),
             fmt::format("{:.2f} × ({:.2f} ms)", larger.Median(), gameLarge.Median()), larger.Median() <= kLargerReach);
  }
}

}  // namespace kib::bench
