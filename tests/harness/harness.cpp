/*
 * Drives the client one fixed frame at a time, as a player and a host would. Input goes to the
 * stage and messages go into the fake socket, each followed by frames in which the client can
 * react. All time passes through `RunFrames`, so the clock, the listeners of `FrameBegins` and the
 * client stay in step. Whatever cannot be reached or does not happen in time ends in `Fail`.
 */
#include "tests/harness/harness.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/math.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/input.hpp"
#include "net/connection.hpp"
#include "platform/bitmap.hpp"
#include "platform/window.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

constexpr double kPatience = 3;
constexpr int kDragFrames = 8;
// The scenes take one queued message a frame.
constexpr int kFramesToHandle = 3;

Harness::Lines LinesOf(const std::string& wireText) {
  Harness::Lines lines = RJMMessage(wireText).lines;
  // Decoding adds an empty last line.
  lines.pop_back();
  return lines;
}

}  // namespace

Harness::Harness() : clock(Moment::FromDate(2025, 6, 14, 12)) {
  // It was first set by the real clock, which is ahead of this one.
  Connection::LastSimpleProfileRequestTime = {};
  // Stays set when the harness is gone, so a second one throws even if the first has ended.
  static bool made = false;
  if (std::exchange(made, true)) throw std::logic_error("Each test of the client needs its own process: use ctest");
  // A fixed seed, so that the shared random numbers repeat from run to run.
  Random::Shared() = Random(1);
  client.stage.SetScreenSize({1280, 720});
  platform.fakeWeb.Serve("StoreItemsMaster/index.php", "");
  Log::LineWritten().Add(*this, [this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

Harness::~Harness() = default;

void Harness::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // The order matters: the clock moves first, then the listeners act, and the client runs last.
    // What a host delivers at `FrameBegins` is thus there for the client in the same frame.
    clock.Advance(Duration::FromSeconds(frameSeconds));
    FrameBegins.RaiseUnguarded(frameSeconds);
    client.RunFrame(frameSeconds);
  }
}

// Rounds up, so any time above zero runs at least one frame. With frames of 0.25 s, 0.3 s takes
// two.
void Harness::Run(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / frameSeconds))); }

// The condition is checked before the first frame, so one that already holds costs no time. The
// timeout counts play time, not real time.
void Harness::RunUntil(FunctionRef<bool()> condition, double timeout) {
  const double end = client.stage.PlayTime() + timeout;
  while (!condition()) {
    if (client.stage.PlayTime() > end) Fail(fmt::format("Waited {} s in vain", timeout));
    RunFrames(1);
  }
}

void Harness::RunUntilShown(std::string_view text, double timeout) {
  const double end = client.stage.PlayTime() + timeout;
  // Looks only every tenth of a second, since each look gathers all the texts on screen.
  for (; !Shows(text); Run(0.1)) {
    if (client.stage.PlayTime() > end) Fail(fmt::format("\"{}\" did not show", text));
  }
}

void Harness::RunUntilScene(int index, double timeout) {
  RunUntil([index] { return Stage::LoadedScene() == index; }, timeout);
  // Gives the newly loaded scene one more frame before the test goes on.
  RunFrames(1);
}

Node& Harness::MainCanvas() {
  Node* canvas = Stage::Root().FindChild("Canvas");
  return canvas ? *canvas : Stage::AddCanvas("Canvas");
}

Harness::Lines Harness::Texts() const {
  Lines texts;
  for (Sight& sight : LookAtScreen()) {
    if (sight.label) texts.push_back(std::move(sight.text));
  }
  return texts;
}

bool Harness::Shows(std::string_view text) const {
  const std::string wanted = ToUpper(text);
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return Contains(ToUpper(shown), wanted); });
}

bool Harness::CanPress(std::string_view textOrPath) const { return FindTarget(textOrPath) != nullptr; }

Node& Harness::Target(std::string_view textOrPath) {
  // Tries at once, then again after every 0.1 s of play.
  for (double waited = 0; waited < kPatience; waited += 0.1, Run(0.1)) {
    if (Node* node = FindTarget(textOrPath)) return *node;
  }
  Fail(fmt::format("Nothing named \"{}\" can be pressed", textOrPath));
}

// Each step feeds one event and runs one frame, so the client sees the pointer arrive, the button
// go down and the button come up in separate frames.
void Harness::Press(const Node& node, PointerButton button) {
  MoveTo(node);
  Hold(button);
  Release(button);
}

void Harness::MoveTo(const Node& node) {
  const std::optional<Vec2> point = ReachablePoint(node);
  if (!point) Fail(fmt::format("The pointer cannot reach \"{}\"", node.Path()));
  MoveTo(*point);
}

void Harness::MoveTo(Vec2 canvasPoint) { Feed(PointerMoved{Stage::CanvasToScreen(canvasPoint)}); }

void Harness::Hold(PointerButton button) { Feed(ButtonChanged{button, true}); }

void Harness::Release(PointerButton button) { Feed(ButtonChanged{button, false}); }

void Harness::Drag(const Node& node, Vec2 toCanvasPoint) {
  MoveTo(node);
  Hold();
  const Vec2 from = Input::PointerCanvasPosition();
  // Moves in eight even steps: from 0 to 80 the pointer stops at 10, 20 and so on, and lands
  // exactly on 80. Without `1.0f` the division would give 0 until the last step.
  for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(Lerp(from, toCanvasPoint, 1.0f * frame / kDragFrames));
  RunFrames(1);
  Release();
}

void Harness::Wheel(float notches) { Feed(WheelTurned{notches}); }

void Harness::PressKey(Key key) {
  Feed(KeyChanged{key, true});
  Feed(KeyChanged{key, false});
}

void Harness::Type(std::string text) { Feed(TextTyped{std::move(text)}); }

void Harness::Feed(InputEvent event) {
  client.stage.Feed(std::move(event));
  RunFrames(1);
}

void Harness::Receive(const RJMMessage& message) {
  platform.fakeSocket.Receive(message.Serialize());
  // An empty queue only means that the messages were polled, so a few more frames follow for
  // handling them.
  RunUntil([this] { return platform.fakeSocket.queued.empty(); }, kPatience);
  RunFrames(kFramesToHandle);
}

std::vector<Harness::Lines> Harness::Sent(std::string_view command) const {
  std::vector<Lines> found;
  for (const std::string& text : platform.fakeSocket.sent) {
    // The first line is the command; it is compared and then left out of the result.
    if (const Lines lines = LinesOf(text); lines.at(0) == command) found.emplace_back(lines.begin() + 1, lines.end());
  }
  return found;
}

Harness::Lines Harness::SentCommands() const {
  Lines commands;
  for (const std::string& text : platform.fakeSocket.sent) commands.push_back(LinesOf(text).at(0));
  return commands;
}

void Harness::Shot(const std::string& path) {
  const Vec2 size = Stage::ScreenSize();
  // Each shot makes its own offscreen window of the stage's size. No frame is run, so the client's
  // state does not move on.
  Window window({.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .offscreen = true});
  Renderer renderer(window);
  renderer.Draw(client.stage);
  window.Screenshot().SavePng(path);
}

// Reads the errors without taking them, so they remain for `TakeErrors`.
void Harness::Fail(std::string_view what) const {
  throw std::runtime_error(fmt::format("{}. Scene {} shows: {}. Errors: {}", what, Stage::LoadedScene(),
                                       Join(Texts(), " | "), Join(errors_, " | ")));
}

}  // namespace kib
