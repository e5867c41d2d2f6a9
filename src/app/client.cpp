/*
 * Runs the game frame by frame. Construction hooks up services and link events, then Start loads
 * the menu. In a window, input and size reach the stage before the platform and stage run, and
 * drawing comes last.
 */
#include "app/client.hpp"

#include "app/device_overlays.hpp"
#include "app/link_wiring.hpp"
#include "catalogue/props.hpp"
#include "engine/render/renderer.hpp"
#include "menu/vok_game.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "services/shared_services.hpp"

namespace kib {

Client::Client() {
  InstallServiceHooks();
  WireLinkEvents();
  Props::ServerClock = VokGame::CurrentServerTime;
}

void Client::Start() {
  AddDeviceOverlays();
  Stage::LoadScene(SceneIndex::kMenu);
}

void Client::RunFrame(float seconds, FunctionRef<void()> draw) {
  Guard([&] { Platform::Current().Update(seconds); });
  // The menu is built at the end of the first frame, which would show nothing but cost a whole picture.
  stage.RunFrame(seconds, [&] {
    if (Stage::LoadedScene() >= 0) draw();
  });
}

void Client::RunFrameIn(Window& window, Renderer& renderer, float seconds) {
  window.SetMultiTouch(ThisDevice().multiTouchEnabled);
  // Each event is moved into the stage, so the loop must not use it afterwards.
  for (InputEvent& event : window.PollEvents()) stage.Feed(std::move(event));
  stage.SetScreenSize(window.View().Size());
  RunFrame(seconds, [&] {
    // A minimized window skips just the drawing; the platform and the stage have still run.
    if (window.IsMinimized()) return;
    renderer.Draw(stage);
    window.Present(renderer.Changed());
  });
}

}  // namespace kib
