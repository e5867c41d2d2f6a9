#pragma once

#include "engine/render/frame_builder.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
class Window;
}

namespace kib::bench {

inline constexpr int kFullHand = 15;

/// Eight seats with hands of that size.
TableOptions FullTable(int hand = kFullHand);

/// Presents the frame and waits for its pixels. Without a display the driver would queue up frames without end.
void FinishFrame(Window& window);

/// The harness, with frames that are drawn.
class BenchClient : public Harness {
 public:
  void RunFrame(FunctionRef<void()> draw);
  /// Steps, layout and draw list, without a window.
  const DrawList& RunListedFrame();
  /// Has the pointer a little further along Ann's hand in the next frame, so that cards keep rising and falling.
  void StrokeHand();
  /// Throws when the client has logged an error, since the figures would then be of something else.
  void RequireNoErrors();

 private:
  FrameBuilder builder_;
};

}  // namespace kib::bench
