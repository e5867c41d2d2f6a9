#pragma once

#include <memory>
#include <string>

#include "app/client.hpp"
#include "app/frame_pacer.hpp"
#include "base/ticks.hpp"
#include "engine/render/renderer.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"

namespace kib {

/// The real client, worked by text commands: without a display, or in a window on one.
class Driver {
 public:
  static constexpr double kSlowest = 0.01;
  static constexpr double kFastest = 1000;

  /// On screen, each frame takes the window's input and is drawn and shown there as the program does it.
  Driver(const Configuration& configuration, double speed, bool onScreen);

  void RunFrame();
  /// Carries out one command line and gives one line of JSON.
  std::string Answer(const std::string& line);
  bool IsFinished() const { return ThisDevice().IsQuitRequested(); }

 private:
  struct Commands;

  void Feed(InputEvent event);

  double speed_;
  bool onScreen_;
  WallClockOverride clock_;
  Window window_;
  Renderer renderer_{window_};
  std::unique_ptr<Platform> platform_;
  Client client_;
  FramePacer pacer_;
};

}  // namespace kib
