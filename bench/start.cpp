#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "app/client.hpp"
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

}  // namespace

void ExitAtFirstFrame(const char* dataDir) {
  Window window({.offscreen = true});
  const auto platform = MakeDesktopPlatform({.webHost = kNoHost, .dataDir = dataDir});
  Renderer renderer(window);
  Client client;
  client.Start();
  client.stage.SetScreenSize(window.View().Size());
  for (;;) {
    client.RunFrame(1.0f / kFramesPerSecond, [&] {
      renderer.Draw(client.stage);
      window.Present();
      // The very first is empty: a scene is loaded at a frame's end.
      if (Stage::LoadedScene() >= 0) std::_Exit(EXIT_SUCCESS);
    });
  }
}

void MeasureStart(Effort effort) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const TempFolder data;
  Samples wall;
  Samples processor;
  for (int run = 0; run < (effort == Effort::Full ? 9 : 1); ++run) {
    const auto start = std::chrono::steady_clock::now();
    const rusage used = RunInChild([&] {
      execl("/proc/self/exe", "kib-bench", kFirstFrameOption, data.Path().c_str(), nullptr);
      throw std::runtime_error("Cannot start the program again");
    });
    wall.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    processor.Add(Milliseconds(used.ru_utime) + Milliseconds(used.ru_stime));
  }
  PrintRow(
      "Process start to first frame", "0.3 s",
      fmt::format("{:.2f} s by the wall ({:.2f} s of processor time)", wall.Median() / 1e3, processor.Median() / 1e3),
      wall.Median() <= 300);
}

}  // namespace kib::bench
