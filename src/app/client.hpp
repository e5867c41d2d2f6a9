#pragma once

#include "base/function_ref.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

inline constexpr int kFramesPerSecond = 90;

/// The game on the current platform: the stage, and what is on it from the first frame to the last.
/// The program, the driver and the tests each bring their own loop and window.
class Client {
 public:
  Client();

  /// Loads the menu scene, where every run begins.
  void Start();
  void RunFrame(float seconds, FunctionRef<void()> draw = [] {});

  Stage stage;
};

}  // namespace kib
