/*
 * Measures how long the program takes from its launch to its first drawn frame, beside a bare
 * window doing the same. Starts::Time runs this very program again with an option that main passes
 * to one of the two Exit functions, and each of those ends its process as soon as one frame is
 * finished. The time thus covers the fork, the loading of the program and the child's end.
 */
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "app/client.hpp"
#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "engine/render/renderer.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib::bench {
namespace {

constexpr char kNoHost[] = "https://127.0.0.1:9";

double Milliseconds(timeval time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// The times of runs of this program.
struct Starts {
  // A null value simply ends execl's argument list early, so the new program sees two arguments
  // without a value and three with one, the counts that main looks for.
  void Time(const char* option, const char* value = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const rusage used = RunInChild([&] {
      execl("/proc/self/exe", "kib-bench", option, value, nullptr);
      // A successful execl never returns, so this line is reached only when it failed.
      throw std::runtime_error("Cannot start the program again");
    });
    wall.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    processor.Add(Milliseconds(used.ru_utime) + Milliseconds(used.ru_stime));
  }
  std::string Text() const {
    return fmt::format("{:.2f} s ({:.2f} s of processor time)", wall.Median() / 1e3, processor.Median() / 1e3);
  }

  Samples wall;
  Samples processor;
};

}  // namespace

void ExitAtEmptyWindow() {
  Window window({.offscreen = true});
  Renderer(window).Submit({});
  FinishFrame(window);
  // Leaves without running destructors or exit handlers, so that tearing down the window is not
  // counted as part of the start.
  std::_Exit(EXIT_SUCCESS);
}

void ExitAtFirstFrame(const char* dataDir) {
  Window window({.offscreen = true});
  const auto platform = MakeDesktopPlatform({.webHost = kNoHost, .dataDir = dataDir});
  Renderer renderer(window);
  Client client;
  client.Start();
  client.stage.SetScreenSize(window.View().Size());
  // The loop has no end of its own: the first frame that is drawn ends the process from within the
  // callback.
  for (;;) {
    client.RunFrame(1.0f / kFramesPerSecond, [&] {
      // The client draws nothing before the menu is there.
      renderer.Draw(client.stage);
      FinishFrame(window);
      std::_Exit(EXIT_SUCCESS);
    });
  }
}

void MeasureStart(Effort effort) {
  // Chooses OpenAL Soft's silent output. It is set here because the started programs inherit the
  // environment.
  setenv("ALSOFT_DRIVERS", "null", 1);
  const TempFolder data;
  Starts game;
  Starts empty;
  for (int run = 0; run < (effort == Effort::Full ? 9 : 1); ++run) {
    // Every run uses the same data folder, so the later ones start with whatever the first has
    // left there.
    game.Time(kFirstFrameOption, data.Path().c_str());
    empty.Time(kEmptyWindowOption);
  }
  // Only the game's wall time is judged, in milliseconds; the processor time and the empty window
  // are there to compare.
  PrintRow("Process start to first frame", "0.3 s", fmt::format("{}; an empty window {}", game.Text(), empty.Text()),
           game.wall.Median() <= 300);
}

}  // namespace kib::bench
