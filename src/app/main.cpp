#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "app/client.hpp"
#include "app/frame_pacer.hpp"
#include "app/options.hpp"
#include "engine/render/renderer.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace kib {
namespace {

// After a stall, animations move on by no more than this.
constexpr float kLongestFrame = 1.0f / 3;

void Play(const Configuration& configuration) {
  Window window({.title = "KIB!", .width = configuration.windowWidth, .height = configuration.windowHeight});
  const auto platform = MakeDesktopPlatform(configuration);
  Renderer renderer(window);
  Client client;
  client.Start();

  FramePacer pacer;
  while (!window.CloseRequested() && !ThisDevice().IsQuitRequested()) {
    const int asked = ThisDevice().targetFrameRate;
    const float seconds = std::min(pacer.WaitForNext(asked > 0 ? asked : kFramesPerSecond), kLongestFrame);
    client.RunFrameIn(window, renderer, seconds);
  }
}

}  // namespace
}  // namespace kib

int main(int argc, char** argv) {
  const kib::ParsedOptions options = kib::ParseOptions(argc, argv);
  if (!options.configuration) return options.Report();
  try {
    kib::Play(*options.configuration);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kib: {}\n", error.what());
    return 1;
  }
}
