#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/event.hpp"
#include "platform/socket_plugin.hpp"

namespace kib {

/// A socket whose other end is the test.
class FakeSocket : public SocketPlugin {
 public:
  enum class State { Closed, Connecting, Open, Failed };
  /// What becomes of an attempt to connect. After `Wait` the test calls `Open` or `Fail`.
  enum class Answer { Open, Fail, Wait };

  void InitializePlugin() override { initialized = true; }
  void MakeConnection(const std::string& address) override;
  void NativeSocketMessage(const std::string& text) override;
  void DestroyConnection() override;
  std::string GetQueuedCommands() override { return std::exchange(queued, {}); }
  std::size_t CountQueued() override { return std::ranges::count(queued, '\n'); }

  void Open() { Enter(State::Open, "o\n"); }
  void Close() { Enter(State::Closed, "c\n"); }
  void Fail() { Enter(State::Failed, "e\n"); }
  void Receive(const std::string& text) { queued += 'm' + text + '\n'; }

  Answer answer = Answer::Open;
  State state = State::Closed;
  bool initialized = false;
  /// Every address that was connected to.
  std::vector<std::string> addresses;
  /// Every text that was sent on an open socket.
  std::vector<std::string> sent;
  std::string queued;

  Event<> Opened;
  Event<const std::string&> MessageSent;

 private:
  void Enter(State next, const char* line);
};

}  // namespace kib
