/*
 * Passes calls on to the native socket and turns its callbacks into this class's static events.
 * The callbacks for opening, closing and errors only write `State`; `Step` compares that with
 * `laststate_` and raises the matching event. Texts skip this path and are raised from within the
 * callback.
 */
#include "net/web_socket_mini_client.hpp"

#include "base/log.hpp"
#include "engine/scene/time.hpp"
#include "net/android_socket.hpp"
#include "services/logger.hpp"

namespace kib {

// The names are indexed by the enum's value, so both must keep the same order.
const char* SocketStateName(SocketState state) {
  constexpr const char* kNames[] = {"Closed", "Open", "OnError"};
  return kNames[static_cast<int>(state)];
}

void WebSocketMiniClient::SocketConnect(const std::string& address) {
  Logger::Log("SocketConnect");
  AndroidSocket::Connect(address);
}

void WebSocketMiniClient::SocketSend(const std::string& message) { AndroidSocket::SocketMessage(message); }

void WebSocketMiniClient::SocketDisconnect() { AndroidSocket::DestroyConnection(); }

void WebSocketMiniClient::Start() {
  // While another instance is there, a newcomer removes its node before it subscribes, so that no
  // text is raised twice.
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().KeepAcrossScenes();
  GetNode().SetName(fmt::format("WebSocketMini: {}", Time::Now()));

  const auto enterOn = [this](AndroidSocket::SocketEvent& event, SocketState state, const char* logLine) {
    event.Add(*this, [state, logLine](const std::string&) {
      Log::Debug("[ASOCKET] {}", logLine);
      State = state;
    });
  };
  enterOn(AndroidSocket::OnClientConnected, SocketState::Open, "Connected through native socket.");
  enterOn(AndroidSocket::OnClientDisconnected, SocketState::Closed, "Disconnected.");
  enterOn(AndroidSocket::OnError, SocketState::OnError, "Error.");
  AndroidSocket::OnMessageReceived.Add(*this, [](const std::string& text) {
    Log::Debug("[ASOCKET] Received.");
    OnMessage.Raise(text);
  });
}

void WebSocketMiniClient::Step() {
  // The exchange records the state before any listener runs, so a change made by a listener is
  // noticed in the next step. Going from Closed to Open and back between two steps raises nothing.
  if (std::exchange(laststate_, State) == State) return;
  switch (State) {
    case SocketState::Closed:
      return OnClientDisconnected.Raise();
    case SocketState::Open:
      return OnClientConnected.Raise();
    case SocketState::OnError:
      return OnError.Raise({});
  }
}

}  // namespace kib
