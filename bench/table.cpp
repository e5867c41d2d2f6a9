/*
 * Measures a full table in four ways: the cost of a frame up to its draw list, the cost of drawing
 * it, its growth with the number of cards, and peak memory. Each measure deals a table through the
 * harness and keeps the pointer moving over the hand, so that the frames have changes to work out.
 * TimeFrames does without a window, while RunDrawnFrame submits the list to a real renderer. The
 * client's logged errors are checked before a figure is printed.
 */
#include <algorithm>

#include <fmt/format.h>

#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "engine/render/renderer.hpp"
#include "net/scene_index.hpp"
#include "platform/window.hpp"

namespace kib::bench {
namespace {

int FrameCount(Effort effort) { return effort == Effort::Full ? 5 * kFramesPerSecond : 2; }

/// Gives the most draw calls that a frame took.
int TimeFrames(BenchClient& game, int frames, Samples& samples) {
  int drawCalls = 0;
  for (int frame = 0; frame < frames; ++frame) {
    game.StrokeHand();
    // Each batch of the list counts as one draw call, and the highest count of all frames is kept.
    samples.Time([&] { drawCalls = std::max<int>(drawCalls, std::ssize(game.RunListedFrame().batches)); });
  }
  game.RequireNoErrors();
  return drawCalls;
}

const DrawList& RunDrawnFrame(BenchClient& game, Renderer& renderer, Window& window) {
  const DrawList* list = nullptr;
  game.StrokeHand();
  game.RunFrame([&] {
    list = &renderer.List(game.client.stage);
    renderer.Submit(*list);
    FinishFrame(window);
  });
  return *list;
}

}  // namespace

void MeasureTableFrame(Effort effort) {
  BenchClient game;
  DealTable(game, FullTable());
  Samples frames;
  const int drawCalls = TimeFrames(game, FrameCount(effort), frames);
  PrintRow("A frame of a table with 8 seats of 15 cards: steps, layout and draw list", "0.5 ms",
           fmt::format("{:.2f} ms", frames.Median()), frames.Median() <= 0.5);
  PrintRow("Its draw calls", "60", std::to_string(drawCalls), drawCalls <= 60);
}

void MeasureDrawing(Effort effort) {
  Window window({.offscreen = true});
  Renderer renderer(window);
  BenchClient game;
  DealTable(game, FullTable());
  Samples whole;
  Samples handing;
  for (int frame = 0; frame < FrameCount(effort); ++frame) {
    const DrawList* list = nullptr;
    // The list is kept by address, to be submitted once more below before the next frame is built.
    whole.Time([&] { list = &RunDrawnFrame(game, renderer, window); });
    // The same list goes to SDL a second time, without steps, layout or list building. The ratio
    // therefore shows what those add: 1.15 means 15% on top of the bare drawing.
    handing.Time([&] {
      renderer.Submit(*list);
      FinishFrame(window);
    });
  }
  game.RequireNoErrors();
  const double ratio = whole.Median() / handing.Median();
  PrintRow("That whole frame, against handing its finished draw list to SDL", "1.15 ×",
           fmt::format("{:.2f} × ({:.2f} and {:.2f} ms)", ratio, whole.Median(), handing.Median()), ratio <= 1.15);
}

void MeasureMoreCards(Effort effort) {
  BenchClient game;
  Samples few;
  Samples many;
  // By turns, so that a change in the machine's load falls on both.
  for (int turn = 0; turn < (effort == Effort::Full ? 10 : 2); ++turn) {
    const bool doubled = turn % 2 == 1;
    // Eight seats of 15 cards make 120, and of 30 make 240. Twice the cards may cost up to 2.2
    // times as much, which allows growth in proportion but not with the square.
    DealTable(game, FullTable(doubled ? 2 * kFullHand : kFullHand));
    TimeFrames(game, FrameCount(effort), doubled ? many : few);
    // Loads the match scene again and runs a frame of it before the next turn deals its own table.
    Stage::LoadScene(SceneIndex::kMatch);
    game.RunFrames(1);
  }
  const double ratio = many.Median() / few.Median();
  PrintRow("The frame at 240 cards, against 120", "2.2 ×",
           fmt::format("{:.2f} × ({:.2f} and {:.2f} ms)", ratio, many.Median(), few.Median()), ratio <= 2.2);
}

void MeasurePeakMemory(Effort effort) {
  Window window({.offscreen = true});
  Renderer renderer(window);
  renderer.Submit({});
  FinishFrame(window);
  // The peak never falls during a process's life, so the bare window's must be read before the
  // client exists. This also needs a process in which no other measure has run.
  const double empty = PeakResidentMemory();

  BenchClient game;
  DealTable(game, FullTable());
  for (int frame = 0; frame < FrameCount(effort); ++frame) RunDrawnFrame(game, renderer, window);
  game.RequireNoErrors();
  const double peak = PeakResidentMemory();
  PrintRow("Peak memory at that table, above an empty SDL window", "60 MiB",
           fmt::format("{:.0f} MiB ({:.0f} and {:.0f} MiB)", peak - empty, peak, empty), peak - empty <= 60);
}

}  // namespace kib::bench
