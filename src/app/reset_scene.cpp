/*
 * Tears the running game down and starts it again at the menu, as a scene registered under its own
 * index. BuildResetScene puts the component on a canvas, and its routine does the rest over
 * several frames. The socket is closed first, while its client is still reachable; then the nodes
 * go, the shared pointers are cleared and, after a further pause, the menu loads.
 */
#include "app/reset_scene.hpp"

#include "app/device_overlays.hpp"
#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "menu/start/emblem.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/web_socket_mini_client.hpp"
#include "services/courtains.hpp"
#include "services/texture_downloader.hpp"
#include "theme/pictures.hpp"
#include "theme/texts.hpp"

namespace kib {
namespace {

constexpr double kPauseSeconds = 0.2;
constexpr float kSocketPatienceSeconds = 3;

constexpr std::string_view kKeepList[] = {"MobileAds",    "DeepLinkManager", "New Object",   "AndroidSocket",
                                          "ExampleScene", "Facebook",        "SteamManager", "ExternalDownloading"};

bool IsSocketOpen() { return WebSocketMiniClient::State == SocketState::Open; }

Routine CloseSocket() {
  WebSocketMiniClient::SocketDisconnect();
  // The wait ends once the socket is no longer open or the summed frame times pass 3 seconds, so a
  // stuck socket cannot hold up the reset.
  for (float waited = 0; IsSocketOpen() && waited <= kSocketPatienceSeconds; waited += Time::Delta()) {
    co_await NextFrame();
  }
  if (IsSocketOpen()) {
    Log::Error("Websocket wasnt completely destroyed before reset.");
  } else {
    Log::Debug("Socket destroyed before reset");
  }
}

/// It looks like the connecting screen that follows it.
void BuildResetScene(Node& /*root*/) {
  Node& canvas = Stage::AddCanvas("Canvas");
  canvas.Add<ResetScene>();
  kit::AddAll(canvas, {kit::Backdrop(), ConnectingScreen(kit::Heading())});
}

const RegisteredScene kScene(SceneIndex::kReset, BuildResetScene);

}  // namespace

Routine ResetScene::Run() {
  co_await NextFrame();
  co_await Seconds(kPauseSeconds);
  co_await CloseSocket();
  DestroyEverything();
  Connection::BlockReconnecting = false;
  co_await NextFrame();
  co_await NextFrame();
  co_await Seconds(kPauseSeconds);
  VokGame::LoadLevel(SceneIndex::kMenu);
}

void ResetScene::DestroyEverything() {
  DestroyChildrenOf(Stage::Root());
  // A curtain that has finished opening is inactive, and was passed over.
  if (Courtains::o) Courtains::o->GetNode().Destroy();
  // Cleared only now, because the curtain above is still reached through its pointer.
  WebSocketMiniClient::instance = nullptr;
  Connection::instance = nullptr;
  Courtains::o = nullptr;
  TextureDownloader::ClearAllExceptAvatar(Connection::MyAccount ? Connection::MyAccount->Avatar : -1);
  TextureDownloader::ClearDownloadedCardContent();
  Courtains::Reset();
}

void ResetScene::DestroyChildrenOf(const Node& parent) {
  for (Node* node : parent.Children()) {
    // This scene's own node must stay, as its routine has yet to load the menu.
    if (!node->IsActive() || node == &GetNode() || node->TryGet<DeviceOverlays>()) continue;
    // A listed name spares only the node itself; its children are judged by the same rules.
    if (std::ranges::count(kKeepList, node->Name()) > 0) {
      DestroyChildrenOf(*node);
    } else {
      node->Destroy();
    }
  }
}

}  // namespace kib
