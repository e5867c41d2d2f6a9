/*
 * Acts out a connection by changing `state` and queueing one line for each event, which the owner
 * fetches through GetQueuedCommands.
 */
#include "tests/support/fake_socket.hpp"

namespace kib {

void FakeSocket::MakeConnection(const std::string& address) {
  addresses.push_back(address);
  state = State::Connecting;
  // With `Answer::Wait` neither branch runs and the state stays Connecting.
  if (answer == Answer::Fail || !(address.starts_with("wss://") || address.starts_with("ws://"))) {
    Fail();
  } else if (answer == Answer::Open) {
    Open();
  }
}

void FakeSocket::NativeSocketMessage(const std::string& text) {
  if (state != State::Open) return;
  sent.push_back(text);
  MessageSent.RaiseUnguarded(text);
}

void FakeSocket::DestroyConnection() {
  if (state != State::Closed) Close();
}

void FakeSocket::Enter(State next, const char* line) {
  state = next;
  queued += line;
  // Raised last, so a handler finds the socket open and can send at once.
  if (next == State::Open) Opened.RaiseUnguarded();
}

}  // namespace kib
