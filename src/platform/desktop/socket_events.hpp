#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace kib {

/// The queue of event lines between the socket's thread and the main thread. Only the latest socket is heard, and
/// only until it has closed or failed.
class SocketEvents {
 public:
  /// Silences the previous socket, and gives the number that the new one reports under.
  int BeginSocket();
  /// Silences the socket and reports its close, unless that is done already.
  void EndSocket();

  void Opened(int socket);
  /// False when the queue is full.
  bool Received(int socket, std::string_view text);
  void Closed(int socket);
  void Failed(int socket, std::string_view reason);

  std::string Take();
  std::size_t Count();

 private:
  enum class State { Closed, Live, Failed };

  bool Report(int socket, char kind, std::string_view text, State next);

  std::mutex mutex_;
  std::string lines_;
  std::size_t count_ = 0;
  int socket_ = 0;
  State state_ = State::Closed;
};

}  // namespace kib
