/*
 * Queues what a socket's thread reports as text lines, which Take hands over as one string.
 * BeginSocket gives out a number, and a report counts only while that number is the latest and the
 * state is Live, so a late report from an older socket is dropped. One mutex guards the lines,
 * their count, the number and the state.
 */
#include "platform/desktop/socket_events.hpp"

#include <utility>

namespace kib {
namespace {

constexpr std::size_t kMaxQueuedBytes = std::size_t{64} << 20;

}  // namespace

int SocketEvents::BeginSocket() {
  const std::lock_guard lock(mutex_);
  state_ = State::Live;
  return ++socket_;
}

void SocketEvents::EndSocket() {
  const std::lock_guard lock(mutex_);
  // A failed socket is in state Failed, not Closed, so its "e" line can still be followed by a "c"
  // line here.
  if (std::exchange(state_, State::Closed) == State::Closed) return;
  lines_ += "c\n";
  ++count_;
}

void SocketEvents::Opened(int socket) { Report(socket, 'o', {}, State::Live); }

bool SocketEvents::Received(int socket, std::string_view text) { return Report(socket, 'm', text, State::Live); }

void SocketEvents::Closed(int socket) { Report(socket, 'c', {}, State::Closed); }

void SocketEvents::Failed(int socket, std::string_view reason) { Report(socket, 'e', reason, State::Failed); }

std::string SocketEvents::Take() {
  const std::lock_guard lock(mutex_);
  count_ = 0;
  return std::exchange(lines_, {});
}

std::size_t SocketEvents::Count() {
  const std::lock_guard lock(mutex_);
  return count_;
}

bool SocketEvents::Report(int socket, char kind, std::string_view text, State next) {
  // A line feed inside a text would let the host forge events.
  std::string line = kind + std::string(text);
  std::erase(line, '\n');

  const std::lock_guard lock(mutex_);
  // A report that is no longer heard gives true as well, since false stands only for a full queue.
  if (socket != socket_ || state_ != State::Live) return true;
  // Only reports that leave the socket live are bounded, so a close or a failure still gets in
  // when the queue is full.
  if (next == State::Live && lines_.size() + line.size() > kMaxQueuedBytes) return false;
  state_ = next;
  lines_ += line + '\n';
  ++count_;
  return true;
}

}  // namespace kib
