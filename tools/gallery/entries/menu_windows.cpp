/*
 * Registers pictures of windows that open over the menu or over the bare services: options, escape
 * menu, hint, password, suggestions, rating and the two advertising boxes. Each set-up starts only
 * as much of the client as its window needs, from StartServices through SignIn to StartAtMenu.
 */
#include "menu/feedback/suggestion_window.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

/// The stand-in serves the languages and their flags; it has gone again when this returns.
void OpenOptions(Harness& game) {
  StartServices(game);
  // A named object, so that it lives through the Run below and can answer what the options menu
  // requests. As a temporary it would be gone before the menu opened.
  const LocalHosts hosts(game);
  Connection::ShowOptionsMenu();
  game.Run(1);
}

const GalleryEntry kOptions("menu-options-audio", OpenOptions);

const GalleryEntry kGameOptions("menu-options-game", [](Harness& game) {
  OpenOptions(game);
  game.Press(Translator::Get("SETTINGS_GAME"));
});

const GalleryEntry kEscapeMenu("services-escape-menu", [](Harness& game) {
  SignIn(game);
  // Filled before the escape menu is shown, so that the menu finds a message waiting.
  Connection::Inbox = {PrivateMessage::CreateNew("bob-1002", "Bob", 2, "ann-1001", "Ann", 1, "One more round?")};
  Connection::ShowEscapeMenu();
});

const GalleryEntry kHint("services-hint", [](Harness& game) {
  StartServices(game);
  Connection::DidYouKnowMessage("kibfail", Translator::Get("DUK_KibFail_Title"),
                                Translator::Get("DUK_KibFail_Message"));
});

const GalleryEntry kPassword("menu-window-password", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->RequestLobbyPassword(VokGame::kJoinPassword, Translator::Get("BTN_JOIN"));
});

const GalleryEntry kSuggestions("menu-window-suggestions", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->SuggestionsWindow->SetActive(true);
});

const GalleryEntry kRate("menu-window-rate", [](Harness& game) {
  StartAtMenu(game);
  // The window already sits inactive on the canvas, so it is found by name and switched on before
  // a star can be pressed.
  game.MainCanvas().Child("RateWindow").SetActive(true);
  game.Press("Star4");
});

const GalleryEntry kVideo("menu-window-video", [](Harness& game) {
  StartServices(game);
  ResourceCache::Create("RewardedVideoWaitBox", game.MainCanvas());
});

const GalleryEntry kBlocker("menu-window-blocker", [](Harness& game) {
  StartServices(game);
  ResourceCache::Create("AdBlockedCanvas", game.MainCanvas());
});

}  // namespace
}  // namespace kib
