/*
 * Drives a stage by hand in fixed steps of 10 ms. The pointer and key helpers all end in Feed,
 * which runs one frame after its event, so each input is worked off before the next arrives.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/math.hpp"
#include "engine/scene/stage.hpp"
#include "tests/support/fake_platform.hpp"

namespace kib {

/// A bare stage with one canvas, and hands to work it.
class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;

  void Run(float seconds = kFrame) {
    // Rounded, as the division may land just under a whole number: 0.3 s gives 30 frames.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) stage.RunFrame(kFrame);
  }
  void Feed(InputEvent event) {
    stage.Feed(std::move(event));
    Run();
  }
  void MoveTo(Vec2 point) { Feed(PointerMoved{Stage::CanvasToScreen(point)}); }
  void Hold(bool down = true) { Feed(ButtonChanged{PointerButton::Primary, down}); }
  void Click(Vec2 point) {
    MoveTo(point);
    Hold();
    Hold(false);
  }
  void Click(const Node& node) { Click(node.CanvasBounds().Center()); }
  void Press(Key key, Key modifier = Key::None) {
    // Without a modifier, Key::None itself goes down and up, so a press takes four frames either
    // way.
    for (const KeyChanged change : {KeyChanged{modifier, true}, {key, true}, {key, false}, {modifier, false}})
      Feed(change);
  }

  FakePlatform platform;
  Stage stage;
  // Members are built in this order, so the canvas is added once the stage exists.
  Node& canvas = Stage::AddCanvas("Canvas");
};

}  // namespace kib
