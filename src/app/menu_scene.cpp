/*
 * Builds the menu scene and registers it, so that loading the menu's index runs the builder.
 * Objects that outlive the scene come first, then the background, then the controller. The views
 * come last, because they are handed the controller.
 */
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "lobby/tournament/tournament_views.hpp"
#include "menu/adverts/my_mobile_ads.hpp"
#include "menu/feedback/feedback_views.hpp"
#include "menu/main_menu_view.hpp"
#include "menu/menu_overlays_view.hpp"
#include "menu/password_window_view.hpp"
#include "menu/process_deep_link_mngr.hpp"
#include "menu/start/start_screens.hpp"
#include "menu/vok_game.hpp"
#include "net/android_socket.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/web_socket_mini_client.hpp"
#include "platform/files.hpp"
#include "services/background.hpp"
#include "services/courtains.hpp"
#include "services/shared_services.hpp"
#include "services/steam_helper.hpp"
#include "shop/media/external_downloader.hpp"
#include "social/chat/phone_chat.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

/// These outlive the scene. Each settles, when it starts, what becomes of a copy from an earlier menu.
void AddAppWideObjects(Node& root) {
  root.AddChild("AndroidSocket").Add<AndroidSocket>();
  root.AddChild("WebSocketMini").Add<WebSocketMiniClient>();
  root.AddChild("Connection").Add<Connection>();
  AddSharedServices();
  AddCurtain();
  root.AddChild("SteamHelper").Add<SteamHelper>();
  root.AddChild("DeepLinkManager").Add<ProcessDeepLinkMngr>();
}

/// From back to front. Each points the controller's `Ref`s at what it adds.
void AddViews(Node& canvas, VokGame& game) {
  AddMainMenu(canvas, game);
  AddMenuOverlays(canvas, game);
  AddPhoneChat(canvas, game);
  AddFeedbackWindows(canvas, game);
  AddPasswordWindow(canvas, game);
  AddStartScreens(canvas, game);
  AddExternalDownloader(canvas);
  // Added last, so that it lies in front of the views above.
  kit::Add(canvas, kit::Tooltip());
}

void BuildMenuScene(Node& root) {
  AddAppWideObjects(root);
  AddBackground();
  auto& game = root.AddChild("VokGame").Add<VokGame>();
  // Trimmed, so that a line break at the end of the file does not become part of the value.
  game.CleanNames = Trim(ReadFile(DataPath("clean_names.txt")));
  // Holds a name and a builder function; no tournament layout is built at this point.
  game.TournamentCanvasTemplate = {"TournamentCanvas", BuildTournamentLayout};
  game.MobileAdsObject = root.AddChild("MobileAds");
  // Switched off before the component is added, so that MyMobileAds joins a node that is already
  // inactive.
  game.MobileAdsObject->SetActive(false);
  game.MobileAdsObject->Add<MyMobileAds>();
  AddViews(Stage::AddCanvas("Canvas"), game);
}

// Registers from a static object's constructor, ahead of Client::Start. Nothing refers to it by
// name, so a linker taking this from a static library could leave it out.
const RegisteredScene kScene(SceneIndex::kMenu, BuildMenuScene);

}  // namespace
}  // namespace kib
