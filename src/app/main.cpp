#include <algorithm>
#include <cstdio>
#include <future>

#include <fmt/format.h>

#include "app/client.hpp"
#include "app/frame_pacer.hpp"
#include "app/options.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/fonts.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace kib {
namespace {

void Play(const Configuration& configuration) {
  // The driver takes a while to make the window, and uses one core for it: the sound device, the connections and
  // the fonts are made ready meanwhile, once the display is open.
  const DisplayConnection display;
  auto fonts = std::async(std::launch::async, Fonts::Prepare);
  auto madePlatform = std::async(std::launch::async, MakeDesktopPlatform, configuration);
  Window window({.title = "KIB!", .width = configuration.windowWidth, .height = configuration.windowHeight});
  const std::unique_ptr<Platform> platform = madePlatform.get();
  fonts.get();
  Renderer renderer(window);
  Client client;
  client.Start();

  FramePacer pacer;
  // The first scene is built at the end of the first frame and drawn in the next; until it is shown there is no rate
  // to keep, and waiting would only make the player wait.
  bool shown = false;
  while (!window.CloseRequested() && !ThisDevice().IsQuitRequested()) {
    const int asked = ThisDevice().targetFrameRate;
    const float seconds =
        std::min(shown ? pacer.WaitForNext(asked > 0 ? asked : kFramesPerSecond) : pacer.GoOn(), Time::kLongestFrame);
    shown = Stage::LoadedScene() >= 0;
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
