#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

enum class SocketState { Closed, Open, OnError };

const char* SocketStateName(SocketState state);

/// Follows the state of the socket. Received texts are passed on at once; a change of state is raised in the next
/// step, and only the state at that time counts. The state outlives the component, which each reset replaces.
class WebSocketMiniClient : public Component {
 public:
  using SocketEvent = Event<>;
  using SocketMessageEvent = Event<const std::string&>;

  static void SocketConnect(const std::string& address);
  static void SocketSend(const std::string& message);
  static void SocketDisconnect();

  static void TriggerOnOpenEvent() { OnClientConnected.Raise(); }
  static void TriggerDisconnectEvent() { OnClientDisconnected.Raise(); }

  static inline Ref<WebSocketMiniClient> instance;
  static inline SocketState State = SocketState::Closed;
  /// The state that was last raised.
  static inline SocketState laststate_ = SocketState::Closed;

  static inline SocketEvent OnClientConnected;
  static inline SocketEvent OnClientDisconnected;
  static inline SocketMessageEvent OnMessage;
  /// Its text is always empty.
  static inline SocketMessageEvent OnError;

 private:
  void Start() override;
  void Step() override;
};

}  // namespace kib
