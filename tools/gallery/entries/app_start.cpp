/*
 * Names set-ups that bring the client to its screens before a match, and to the platform's
 * keyboard, advert and review prompts. They build on one another: Connect, TypeKey and several
 * entries begin with Welcome, and AskAboutTheKey goes on from TypeKey. Many buttons are pressed by
 * their translated caption, looked up once the client has started.
 */
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// The profile has to be stored before the client starts; app-profile-name and app-profile-avatar
// leave it out and so begin at the name.
void Welcome(Harness& game) {
  StoreProfile();
  StartClient(game);
}

void Connect(Harness& game) {
  Welcome(game);
  game.Press(Translator::Get("WW_PLAY"));
}

const GalleryEntry kWelcome("app-welcome", Welcome);
const GalleryEntry kConnecting("app-connecting", Connect);
const GalleryEntry kName("app-profile-name", StartClient);

const GalleryEntry kSnow(
    "app-snow",
    [](Harness& game) {
      // The clock moves before the client starts, so that it starts in December.
      game.clock.Advance(Moment::FromDate(2025, 12, 20) - Moment::Now());
      Welcome(game);
    },
    8);

void TypeKey(Harness& game) {
  Welcome(game);
  game.Press(Translator::Get("WW_BTN_RECOVER_ACCOUNT"));
  game.Press("KeyText");
  game.Type("7f3c9a52-e1d4-4b8e");
}

const GalleryEntry kKey("app-player-key", TypeKey);

void AskAboutTheKey(Harness& game) {
  TypeKey(game);
  game.Press(Translator::Get("BTN_SAVE"));
}

const GalleryEntry kKeyQuestion("app-player-key-question", AskAboutTheKey);

const GalleryEntry kHeldKey("app-player-key-question-held", [](Harness& game) {
  AskAboutTheKey(game);
  game.MoveTo(game.Target("Message"));
  // No release follows, so the entry ends with the message still pressed.
  game.Hold();
});

const GalleryEntry kAvatar("app-profile-avatar", [](Harness& game) {
  StartClient(game);
  game.Type("Ann");
  game.Press(Translator::Get("BTN_CONTINUE"));
});

const GalleryEntry kProblem("app-connection-problem", [](Harness& game) {
  Connect(game);
  VokGame::instance->ConnectionProblem();
});

const GalleryEntry kNotices("app-restart-and-rejoin", [](Harness& game) {
  StartAtMenu(game);
  Connection::ShowRestartCanvas("5", "A small update is on its way. We will be right back.");
  VokGame::instance->ShowReconnectBar();
});

const GalleryEntry kNetworkIssues("app-network-issues", [](Harness& game) {
  StartAtMenu(game);
  Connection::ShowReconnectingWindow();
});

const GalleryEntry kAdminPass("app-admin-pass", [](Harness& game) {
  Welcome(game);
  ResourceCache::Create("AdminPasswordPanel", game.MainCanvas());
  game.Press(Translator::Get("ADMIN_PASS_PLACEHOLDER"));
  game.Type("a secret");
});

const GalleryEntry kKeyboard("app-keyboard", [](Harness& game) {
  Welcome(game);
  // Static, to keep what Open returned after the set-up is over.
  static const auto entry = game.platform.keyboard.Open({.text = "Good game, everyone!"});
});

const GalleryEntry kAdvert("app-advert", [](Harness& game) {
  Welcome(game);
  const auto advert = game.platform.adverts->Create(AdvertKind::Rewarded, "reward");
  advert->Load();
  // Loading may take frames, so Show has to wait for it.
  game.RunUntil([&] { return advert->IsLoaded(); });
  advert->Show();
  game.Run(1);
});

const GalleryEntry kReview("app-review", [](Harness& game) {
  Welcome(game);
  const auto flow = game.platform.review->RequestReviewFlow();
  // The request gets a frame before its flow is launched.
  game.RunFrames(1);
  const auto prompt = game.platform.review->LaunchReviewFlow(flow);
});

}  // namespace
}  // namespace kib
