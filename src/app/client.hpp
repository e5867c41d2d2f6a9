#pragma once

#include "base/function_ref.hpp"
#include "engine/scene/stage.hpp"

namespace kib {

class Renderer;
class Window;

inline constexpr int kFramesPerSecond = 90;

/// The game on the current platform: the stage, and what is on it from the first frame to the last.
/// The program, the driver and the tests each bring their own loop and window.
class Client {
 public:
  Client();

  /// Loads the menu scene, where every run begins.
  void Start();
  void RunFrame(float seconds, FunctionRef<void()> draw = [] {});
  /// A frame as the program runs it in a window on the display: the player's input, the frame, and what changed
  /// drawn and shown.
  void RunFrameIn(Window& window, Renderer& renderer, float seconds);

  Stage stage;
};

}  // namespace kib
