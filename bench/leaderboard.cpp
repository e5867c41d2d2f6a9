/*
 * Compares the cost of scrolling a leaderboard of 10,000 rows with that of one of 100, to show
 * whether a frame's cost grows with the length of the list. Fill loads a board of made-up rows
 * through the client's own message path, and TimeScrolling then turns the wheel and times each
 * frame. Both lengths share one client and one board, which is filled anew every turn.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "base/base64.hpp"
#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "menu/boards/full_tops.hpp"
#include "tests/harness/set_up.hpp"
#include "widgets/simple_scroll.hpp"

namespace kib::bench {
namespace {

constexpr int kFramesEachWay = 45;
constexpr float kNotchesPerFrame = 0.25f;

void Fill(BenchClient& game, FullTops& board, int rows) {
  std::string chunk;
  for (int row = 0; row < rows; ++row) {
    chunk += fmt::format("0,{},700,300,1,{},,70%,\n", ToBase64(fmt::format("Player {:05}", row)), row % 50);
  }
  // Cleared before Load, or the wait below could end at once on the state of the last fill.
  board.Loaded = false;
  board.Load();
  game.Receive("GetLeaderboardChunk", {chunk});
  game.Receive("GetLeaderboardChunk", {""});
  game.RunUntil([&] { return board.Loaded; });
  // Starting from the middle leaves rows to scroll through in both directions.
  board.TopScroll->FastForwardToIndex(rows / 2);
  game.MoveTo(*board.TopScroll->Container);
}

void TimeScrolling(BenchClient& game, const FullTops& board, int frames, Samples& samples) {
  for (int frame = 0; frame < frames; ++frame) {
    const float before = board.TopScroll->ScrollingBar->Value();
    // The whole-number division picks the direction: frames 0 to 44 turn by -0.25 each, 45 to 89
    // by +0.25, which is 11.25 notches out and the same back.
    game.client.stage.Feed(WheelTurned{frame / kFramesEachWay % 2 == 0 ? -kNotchesPerFrame : kNotchesPerFrame});
    samples.Time([&] { game.RunListedFrame(); });
    // A frame in which the list stood still would say nothing of scrolling, so it ends the
    // measure.
    if (board.TopScroll->ScrollingBar->Value() == before) throw std::runtime_error("The list did not move");
  }
  game.RequireNoErrors();
}

}  // namespace

void MeasureLeaderboard(Effort effort) {
  BenchClient game;
  StartAtMenu(game);
  game.Press("PhoneMainButtons/Leaderboard");
  game.RunUntil([&] { return !game.Sent("GetLeaderboardChunk").empty(); });
  game.Run(2);
  FullTops& board = *Stage::Find<FullTops>();

  Samples few;
  Samples many;
  for (int turn = 0; turn < (effort == Effort::Full ? 10 : 2); ++turn) {
    // Short and long lists alternate, so that a change in the machine's load falls on both. Even
    // the two turns of a brief run give each side its samples.
    const bool isLong = turn % 2 == 1;
    Fill(game, board, isLong ? 10'000 : 100);
    TimeScrolling(game, board, effort == Effort::Full ? 6 * kFramesEachWay : 2, isLong ? many : few);
  }
  const double ratio = many.Median() / few.Median();
  PrintRow("Scrolling a leaderboard of 10,000 rows, against one of 100", "1.2 ×",
           fmt::format("{:.2f} × ({:.2f} and {:.2f} ms)", ratio, many.Median(), few.Median()), ratio <= 1.2);
}

}  // namespace kib::bench
