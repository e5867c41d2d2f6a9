/*
 * Registers pictures of the shop and of the download badge. OpenShop prepares the store files and
 * the account, loads the scene and then sends the item counts; Pressing adds a series of button
 * presses on top. The download entries skip the shop and hold a web request open instead, so that
 * the client stays in the middle of a download.
 */
#include "engine/scene/stage.hpp"
#include "engine/scene/template.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "platform/files.hpp"
#include "services/resource_cache.hpp"
#include "shop/media/external_downloader.hpp"
#include "shop/media/store_files.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

void OpenShop(Harness& game) {
  SignIn(game);
  // The package is unpacked into the client's file storage before the scene loads, so the shop
  // finds its media there and need not download it.
  for (const auto& [path, content] : UnpackStorePackage(ReadFile(DataPath("../kib-standin/storemaster.zip")))) {
    Files().Write(path.Full(), content);
  }
  Connection::MyAccount->LevelFromPoints = 3;
  Connection::MyAccount->SetProperty("StoreSelected_Cards", "2");
  Connection::MyAccount->SetProperty("StoreSelected_Badges", "6");
  Stage::LoadScene(SceneIndex::kShop);
  game.RunFrames(2);
  // One line per category with its number of items. It is sent after two frames, when the scene is
  // there to receive it.
  game.Receive("LoadShopItems", {"Cards,7\nChat,2\nThrowers,6\nBadges,6\nSounds,3\n"});
}

// The targets are pressed in the order given, so a tab has to come before something inside it, as
// Throwers does before Banana.
GallerySetUp Pressing(std::vector<std::string> targets) {
  return [targets](Harness& game) {
    OpenShop(game);
    for (const std::string& target : targets) game.Press(target);
  };
}

const GalleryEntry kTabs[] = {
    {"shop-cards", OpenShop},
    {"shop-chat", Pressing({"Chat"})},
    {"shop-player-bars", Pressing({"PlayerBar"})},
    {"shop-effects", Pressing({"WinnerEffect"}), 3},
    {"shop-effect-preview", Pressing({"WinnerEffect", "Preview"}), 2},
    {"shop-sounds", Pressing({"Sounds"})},
    {"shop-throwers", Pressing({"Throwers"})},
    {"shop-badges", Pressing({"Badges"})},
    {"shop-purchase", Pressing({"Throwers", "Banana"})},
};

const GalleryEntry kAchievement("shop-achievement", [](Harness& game) {
  OpenShop(game);
  game.Receive("AchievementUnlocked", {8});
});

const GalleryEntry kChooser("shop-card-back-chooser", [](Harness& game) {
  StartServices(game);
  ResourceCache::Create("CardCoverContent", game.MainCanvas());
  game.Press("Previous");
});

// Must be called before the client starts, or the request could be answered and the download move
// on.
void StallDownload(Harness& game) { game.platform.fakeWeb.Stall("index.php"); }

const GalleryEntry kStartBadge("shop-download-at-start", [](Harness& game) {
  StallDownload(game);
  StoreProfile();
  StartClient(game);
  // With the request stalled, the percentage is set by hand, which gives the badge a fixed value
  // to show.
  ExternalDownloader::PercentCompleted = 35;
});

const GalleryEntry kMenuBadge("shop-download-in-menu", [](Harness& game) {
  StallDownload(game);
  StartAtMenu(game);
  ExternalDownloader::PercentCompleted = 72;
});

}  // namespace
}  // namespace kib
