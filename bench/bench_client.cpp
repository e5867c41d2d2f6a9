/*
 * Sets up a crowded table and drives the harness client one whole frame at a time. RunFrame moves
 * the clock and the client by the same frameSeconds, and RunListedFrame goes through it with the
 * building of the draw list as its drawing. StrokeHand feeds its pointer move ahead of such a
 * frame.
 */
#include "bench/bench_client.hpp"

#include <cmath>
#include <stdexcept>

#include <SDL_render.h>
#include <fmt/format.h>

#include "base/text.hpp"
#include "platform/window.hpp"

namespace kib::bench {

TableOptions FullTable(int hand) {
  constexpr const char* kFaces[] = {"Red 2",    "Blue 5", "Yellow 7", "Green Skip",   "Red Draw2",
                                    "WildBomb", "Blue 9", "Green 0",  "Blue Reverse", "Wild"};
  TableOptions options{.seats = kMaxSeats, .hand = {}};
  for (int card = 0; card < hand; ++card) {
    // The number keeps the names apart where faces repeat: with ten faces, card 12 is "Yellow
    // 7#12".
    options.hand.push_back(fmt::format("{}#{}", kFaces[card % std::size(kFaces)], card));
  }
  return options;
}

void FinishFrame(Window& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  // Read before Present, since SDL does not vouch for the back buffer's contents after it.
  SDL_RenderReadPixels(window.NativeRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  window.Present();
}

void BenchClient::RunFrame(FunctionRef<void()> draw) {
  clock.Advance(Duration::FromSeconds(frameSeconds));
  client.RunFrame(frameSeconds, draw);
}

const DrawList& BenchClient::RunListedFrame() {
  const DrawList* list = nullptr;
  RunFrame([&] { list = &builder_.Build(client.stage, Stage::ScreenSize()); });
  return *list;
}

void BenchClient::StrokeHand() {
  constexpr Vec2 kHandCenter{-240, -420};
  constexpr float kReach = 300;
  // The sine stays within -1 and 1, so the pointer sweeps x from -540 to 60 at y = -420.
  const auto along = static_cast<float>(std::sin(client.stage.PlayTime()));
  client.stage.Feed(PointerMoved{Stage::CanvasToScreen(kHandCenter + Vec2{kReach * along, 0})});
}

void BenchClient::RequireNoErrors() {
  if (const Lines errors = TakeErrors(); !errors.empty()) throw std::runtime_error(Join(errors, "\n"));
}

}  // namespace kib::bench
