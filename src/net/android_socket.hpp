#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ticks.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class SocketPlugin;

/// The bridge to the platform's socket plugin: passes calls on, and polls its queue of events four times a second.
/// Every platform kind uses it. One lives for the whole run, on a node that must be named "AndroidSocket" to survive
/// the reset scene.
class AndroidSocket : public Component {
 public:
  /// Only `OnMessageReceived` passes a text.
  using SocketEvent = Event<const std::string&>;

  static void Connect(const std::string& serverAddress);
  static void SocketMessage(const std::string& toSend);
  static void DestroyConnection();

  /// Asks the phone's store for its review prompt; with `diagnostic`, the outcome of each step is shown.
  void RequestReviewPanel(bool diagnostic);

  static inline Ref<AndroidSocket> instance;
  static inline bool IsConnected = false;

  static inline SocketEvent OnClientConnected;
  static inline SocketEvent OnClientDisconnected;
  static inline SocketEvent OnMessageReceived;
  static inline SocketEvent OnError;

  /// While a received message is raised: when it came, to within a frame. The queue is read only four times a
  /// second, but the bridge looks every frame at how much waits in it.
  static Moment ArrivalOfMessage() { return arrival_; }

 private:
  void Start() override;
  void Step() override;
  void OnDestroyed() override;

  static void CallPlugin(FunctionRef<void(SocketPlugin&)> call);
  static void Poll(SocketPlugin& plugin);
  static void HandleLine(std::string_view line);
  static void NoteArrivals(std::size_t queued);
  static Routine ReviewFlow(bool diagnostic);

  static inline SocketPlugin* socketBridgeClass = nullptr;
  /// When each of the lines that wait in the plugin's queue was first seen there.
  static inline std::vector<Moment> arrivals_;
  static inline Moment arrival_;
  float elapsedTime = 0;
  RoutineHandle review_;
};

}  // namespace kib
