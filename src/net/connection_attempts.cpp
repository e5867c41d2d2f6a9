/*
 * Brings the link to the game host up, and brings it up again after a loss. `InitialConnect` and
 * `HandleLoss` both lead to `RunAttempts`, which opens one socket after another until the link is
 * up, the host refuses or the plan runs out. The attempts do not see the host's replies
 * themselves: they poll `Authorized`, `LoggedIn` and `Refused`, which the message handlers and
 * scenes set. `FinishAttempts` turns the outcome into an event or takes the overlay down.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/time.hpp"
#include "net/connection.hpp"
#include "net/custom_cert_handler.hpp"
#include "net/link_events.hpp"
#include "net/network_issues_canvas.hpp"
#include "net/scene_index.hpp"
#include "net/web_socket_mini_client.hpp"
#include "platform/platform.hpp"

namespace kib {
namespace {

struct AttemptPlan {
  int attempts;
  double pauseSeconds;
};

constexpr AttemptPlan kAtStart{.attempts = 3, .pauseSeconds = 0.05};
constexpr AttemptPlan kAfterLoss{.attempts = 60, .pauseSeconds = 1};
// Attempts 1 and 2 use the first address and later ones the secondary port, so at the start only
// the third attempt goes there, and after a loss the attempts 3 to 60.
constexpr int kAttemptsAtPrimaryAddress = 2;
constexpr float kHandshakeSeconds = 7;
constexpr float kLoginSeconds = 15;
constexpr double kWebTimeoutSeconds = 10;
constexpr int kStandardSecurePort = 443;
constexpr const char* kOverlayName = NetworkIssuesCanvas::kName;

const AttemptPlan& CurrentPlan() { return Connection::IsInitialReconnecting ? kAtStart : kAfterLoss; }

bool IsSocketOpen() { return WebSocketMiniClient::State == SocketState::Open; }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Port 443 is left out of the address, since it is what `wss` implies.
std::string GameHostAddress(int port) {
  const std::string address = "wss://" + Config().gameHost;
  return port == kStandardSecurePort ? address : fmt::format("{}:{}", address, port);
}

/// The address as the web host wrote it, spaces and all; only its scheme is tested.
bool IsSecureAddress(std::string_view address) { return ToLower(address.substr(0, 6)) == "wss://"; }

WebRequest AskWebHost(const std::string& path) {
  return Web().Get(Config().webHost + path,
                   {.timeout = kWebTimeoutSeconds, .certificateHandler = std::make_shared<CustomCertHandler>()});
}

Routine CloseSocketAndPause() {
  WebSocketMiniClient::SocketDisconnect();
  co_await Seconds(CurrentPlan().pauseSeconds);
}

// Sends nothing when the request fails or the answer holds fewer than two fields separated by a
// semicolon.
Routine UpdateCountry() {
  const WebRequest request = AskWebHost("/Helpers/country.php");
  co_await Until([&] { return request.IsDone(); });
  const std::vector<std::string> fields = Split(request.Body(), ';');
  if (request.Succeeded() && fields.size() >= 2) Connection::Send("CountryUpdate", fields[0], fields[1]);
}

}  // namespace

// The flag must be set before the attempts start, because it picks their plan and decides what
// `FinishAttempts` raises.
void Connection::InitialConnect() {
  IsInitialReconnecting = true;
  StartAttempts();
}

void Connection::Connect(bool forceSecondary) { StartRoutine(OpenSocket(forceSecondary)); }

void Connection::ReupdateCountry() { StartRoutine(UpdateCountry()); }

bool Connection::IsUp() const { return IsSocketOpen() && Authorized && LoggedIn; }

// A refusal left over from earlier would end the new attempts after their first try, so it is
// cleared here.
void Connection::StartAttempts() {
  Reconnecting = true;
  Refused = false;
  RestartRoutine(ReconnectingThread, RunAttempts());
}

Routine Connection::RunAttempts() {
  co_await CloseSocketAndPause();
  for (int attempt = 1; attempt <= CurrentPlan().attempts; ++attempt) {
    co_await RunAttempt(attempt > kAttemptsAtPrimaryAddress);
    if (IsUp() || Refused) break;
    Log::Debug("Failed to reconnect. State: {}, Authorized: {}, LoggedIn: {}",
               SocketStateName(WebSocketMiniClient::State), FlagText(Authorized), FlagText(LoggedIn));
  }
  FinishAttempts();
}

// Both flags are cleared first, so that `IsUp` can only become true through this attempt's own
// handshake and login.
Routine Connection::RunAttempt(bool forceSecondary) {
  Authorized = LoggedIn = false;
  co_await CloseSocketAndPause();
  Connect(forceSecondary);
  // `Connect` returns at once, so the web host's answer counts towards the wait too. Authorization
  // raises the limit but does not restart the count: a handshake that is done after 6 seconds
  // leaves 9 of the 15 for the login.
  for (float waited = 0; !IsUp() && !Refused && waited < (Authorized ? kLoginSeconds : kHandshakeSeconds);
       waited += Time::Delta()) {
    co_await EndOfFrame();
  }
}

Routine Connection::OpenSocket(bool forceSecondary) {
  const WebRequest request = AskWebHost(fmt::format("/Helpers/ServerAddress.php?v={}", KibVersion));
  co_await Until([&] { return request.IsDone(); });
  // A slow answer can outlast its attempt, and must not replace the socket of a later one.
  if (IsSocketOpen() && Authorized) co_return;

  // When the web host fails to answer, the configured host and port stand in for its address.
  std::string address = request.Succeeded() ? request.Body() : GameHostAddress(Config().gamePort);
  if (request.Succeeded() && !IsSecureAddress(address)) {
    // The player key and the administrator pass go over this socket, so it is never a plain one.
    static bool warned = false;
    if (!std::exchange(warned, true)) Log::Warning("Kept the default game host over one that is not secure");
    address = GameHostAddress(Config().gamePort);
  }
  // The secondary address replaces whatever was chosen above, including a good answer of the web
  // host.
  if (forceSecondary) {
    Log::Warning("Forcing secondary address");
    address = GameHostAddress(Config().secondaryPort);
  }
  WebSocketMiniClient::SocketConnect(address);
}

// The order of the branches matters: a refusal comes before everything else, and the flags are
// reset last because the branches read them. When the attempts after a loss run out, no branch
// applies and the overlay stays.
void Connection::FinishAttempts() {
  if (Refused) {
    // The refusal's own box tells the player; the link is not down.
    HideReconnectingWindow();
  } else if (IsInitialReconnecting && IsUp()) {
    BeenConnected = true;
    OnOpen.Raise();
  } else if (IsInitialReconnecting) {
    LinkEvents::ConnectionFailed.Raise();
  } else if (IsUp()) {
    if (Stage::LoadedScene() == SceneIndex::kMenu) LinkEvents::ReconnectedInMenu.Raise();
    // The host is asked to restore the match only when the link returns while the match scene is
    // loaded.
    if (Stage::LoadedScene() == SceneIndex::kMatch) Send("RestoreGameConnection");
    HideReconnectingWindow();
  }
  IsInitialReconnecting = Reconnecting = false;
}

void Connection::HandleError(const std::string& description) {
  Log::Error("WebSocketMiniClient_OnError. {}", description);
  HandleLoss();
}

// The login flags fall before any early return, so that `IsUp` is false after every loss. While
// attempts are running they find the loss out by polling, and starting more here would cut them
// short.
void Connection::HandleLoss() {
  Authorized = LoggedIn = false;
  if (BlockReconnecting || Stage::LoadedScene() == SceneIndex::kReset) return;
  if (!Banned) OnClose.Raise();
  if (Reconnecting || Refused) return;
  // A link that was never up is reported as failed, not retried.
  if (!BeenConnected) return LinkEvents::ConnectionFailed.Raise();

  StartAttempts();
  HideReconnectingWindow();
  ShowReconnectingWindow();
}

// The new node gets the name that is searched for, which keeps a second overlay from opening and
// lets `HideReconnectingWindow` find this one.
void Connection::ShowReconnectingWindow() {
  if (Stage::Find(kOverlayName)) return;
  Template::Find(kOverlayName)->Instantiate(Stage::Root()).SetName(kOverlayName);
}

void Connection::HideReconnectingWindow() {
  if (Node* overlay = Stage::Find(kOverlayName)) overlay->Destroy();
}

}  // namespace kib
