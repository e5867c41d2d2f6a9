/*
 * Passes calls to the platform's socket plugin and turns the text it queues into events. The
 * static calls go through `CallPlugin`, which does nothing until `Start` has set the bridge, nor
 * after the active component is destroyed. `Step` counts the waiting lines every frame and, less
 * often, fetches them with `Poll`, which hands them one by one to `HandleLine`. Arrival times are
 * matched to lines by position, so counting must come before fetching.
 */
#include "net/android_socket.hpp"

#include <utility>

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "net/link_events.hpp"
#include "platform/platform.hpp"

namespace kib {
namespace {

constexpr float kPollSeconds = 0.25f;

void ShowReviewStep(int step, const char* errorCaption, const ReviewOperation& operation) {
  LinkEvents::NoticeGiven.Raise(operation.error.empty()
                                    ? Notice{"Google Play Review", fmt::format("Request Step {} Success", step)}
                                    : Notice{errorCaption, operation.error});
}

}  // namespace

void AndroidSocket::Connect(const std::string& serverAddress) {
  Log::Debug("[ASOCKET] Connecting: {}", serverAddress);
  CallPlugin([&](SocketPlugin& plugin) { plugin.MakeConnection(serverAddress); });
}

void AndroidSocket::SocketMessage(const std::string& toSend) {
  Log::Debug("[ASOCKET] Sending.");
  CallPlugin([&](SocketPlugin& plugin) { plugin.NativeSocketMessage(toSend); });
}

void AndroidSocket::DestroyConnection() {
  Log::Debug("[ASOCKET] Destroying Connection.");
  CallPlugin([](SocketPlugin& plugin) { plugin.DestroyConnection(); });
}

void AndroidSocket::Start() {
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().KeepAcrossScenes();
  socketBridgeClass = Platform::Current().socket.get();
  CallPlugin([](SocketPlugin& plugin) { plugin.InitializePlugin(); });
}

void AndroidSocket::Step() {
  CallPlugin([](SocketPlugin& plugin) { NoteArrivals(plugin.CountQueued()); });
  elapsedTime += Time::Delta();
  if (elapsedTime <= kPollSeconds) return;
  // Starts again from 0 without the remainder: with frames of 0.1 seconds it polls at about 0.3,
  // every third frame.
  elapsedTime = 0;
  CallPlugin([](SocketPlugin& plugin) { Poll(plugin); });
}

void AndroidSocket::OnDestroyed() {
  // A duplicate that is destroyed must not cut the active one off from the plugin.
  if (instance == this) socketBridgeClass = nullptr;
}

void AndroidSocket::CallPlugin(FunctionRef<void(SocketPlugin&)> call) {
  if (socketBridgeClass) Guard([&] { call(*socketBridgeClass); });
}

void AndroidSocket::Poll(SocketPlugin& plugin) {
  const std::string lines = plugin.GetQueuedCommands();
  // Taken together with the lines, even when there are none, so that old times are not given to
  // later lines.
  const std::vector<Moment> arrivals = std::exchange(arrivals_, {});
  if (lines.size() <= 1) return;
  std::size_t index = 0;
  for (const std::string_view line : SplitViews(lines, '\n')) {
    if (line.empty()) continue;
    // A line that came after the last look came in this frame.
    arrival_ = index < arrivals.size() ? arrivals[index] : Moment::Now();
    ++index;
    HandleLine(line);
  }
}

void AndroidSocket::NoteArrivals(std::size_t queued) {
  // With 2 times noted and 5 lines queued, 3 more get the current time; with fewer queued, the
  // surplus times are dropped.
  if (queued < arrivals_.size()) arrivals_.resize(queued);
  while (arrivals_.size() < queued) arrivals_.push_back(Moment::Now());
}

// Needs a line that is not empty, which `Poll` ensures. The first character picks the event, and
// `IsConnected` changes before the event so that handlers see the new state.
void AndroidSocket::HandleLine(std::string_view line) {
  switch (line.front()) {
    case 'o':
      IsConnected = true;
      return OnClientConnected.Raise({});
    case 'c':
      IsConnected = false;
      return OnClientDisconnected.Raise({});
    case 'e':
      IsConnected = false;
      return OnError.Raise({});
    case 'm':
      return OnMessageReceived.Raise(std::string(line.substr(1)));
    default:
      return;
  }
}

void AndroidSocket::RequestReviewPanel(bool diagnostic) {
  if (RunsOn(PlatformKind::Android)) RestartRoutine(review_, ReviewFlow(diagnostic));
}

Routine AndroidSocket::ReviewFlow(bool diagnostic) {
  ReviewService& service = *Platform::Current().review;
  const auto request = service.RequestReviewFlow();
  co_await Until([&] { return request->IsDone(); });
  if (diagnostic) ShowReviewStep(1, "requestFlowOperation.Error", *request);
  // Launching needs a successful request, so an error ends the flow here even without
  // `diagnostic`.
  if (!request->error.empty()) co_return;

  const auto launch = service.LaunchReviewFlow(request);
  co_await Until([&] { return launch->IsDone(); });
  if (diagnostic) ShowReviewStep(2, "launchFlowOperation.Error", *launch);
}

}  // namespace kib
