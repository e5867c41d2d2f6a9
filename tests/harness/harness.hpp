#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/client.hpp"
#include "base/ticks.hpp"
#include "model/rjm_message.hpp"
#include "tests/support/fake_platform.hpp"

namespace kib {

/// The real client on a fixed-step clock and a fake platform, with a player's eyes and hands and the host's end of
/// the socket. The client keeps state for the whole run, so a process can make only one. It starts with no scene.
/// What cannot be done throws, and says what was on screen.
class Harness : public Tracked {
 public:
  using Lines = std::vector<std::string>;

  Harness();
  ~Harness();

  void RunFrames(int count);
  void Run(double seconds);
  /// Throws when the condition does not come to hold within `timeout` seconds.
  void RunUntil(FunctionRef<bool()> condition, double timeout = 20);
  void RunUntilShown(std::string_view text, double timeout = 20);
  void RunUntilScene(int index, double timeout = 20);

  /// The top-level node "Canvas", made when there is none.
  Node& MainCanvas();

  /// The visible texts, back to front and without tags.
  Lines Texts() const;
  /// Whether a visible text contains this one, in any case.
  bool Shows(std::string_view text) const;

  /// The frontmost node that a press reaches and that shows exactly this text, or whose path ends with it.
  /// Waits a moment for one, since windows take time to open.
  Node& Target(std::string_view textOrPath);
  bool CanPress(std::string_view textOrPath) const;

  void Press(std::string_view textOrPath) { Press(Target(textOrPath)); }
  void Press(const Node& node, PointerButton button = PointerButton::Primary);
  void MoveTo(const Node& node);
  void MoveTo(Vec2 canvasPoint);
  void Hold(PointerButton button = PointerButton::Primary);
  void Release(PointerButton button = PointerButton::Primary);
  void Drag(const Node& node, Vec2 toCanvasPoint);
  void Wheel(float notches);
  void PressKey(Key key);
  void Type(std::string text);

  /// Delivers a message through the socket, and runs until it has been polled and handled.
  void Receive(const RJMMessage& message);
  void Receive(std::string_view command, std::initializer_list<RJMMessage::Line> arguments = {}) {
    Receive(RJMMessage::Create(command, arguments));
  }
  /// The argument lines of every message with this command that was sent since `ClearSent`.
  std::vector<Lines> Sent(std::string_view command) const;
  Lines SentCommands() const;
  void ClearSent() { platform.fakeSocket.sent.clear(); }

  /// Draws the screen to a PNG file.
  void Shot(const std::string& path);

  /// The errors logged since the last call. A test fails when any is left at its end.
  Lines TakeErrors() { return std::exchange(errors_, {}); }

 private:
  void Feed(InputEvent event);
  [[noreturn]] void Fail(std::string_view what) const;

  Lines errors_;

 public:
  float frameSeconds = 1.0f / kFramesPerSecond;
  /// Raised before every frame, with its length.
  Event<float> FrameBegins;
  WallClockOverride clock;
  FakePlatform platform;
  Client client;
};

}  // namespace kib
