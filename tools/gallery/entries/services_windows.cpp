#include "net/connection.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

const GalleryEntry kQuestion("services-message-box", [](Harness& game) {
  StartServices(game);
  MessageBox::ShowSimpleQuestion("Main menu", "Leave the running game? It counts as a <color=#FFE369>loss</color>.",
                                 "Yes", "No");
});

const GalleryEntry kAppended("services-message-box-appended", [](Harness& game) {
  StartServices(game);
  MessageBox& box = MessageBox::ShowSimpleQuestion(
      "Quick game",
      "A quick game costs one coin, and you have none left. Watch a short video to play this one for free.",
      "Visit the shop", "Cancel");
  box.AppendButton("WATCH A VIDEO", "#d457d6");
});

const GalleryEntry kServerDown("services-message-box-pale", [](Harness& game) {
  StartServices(game);
  MessageBox& box = MessageBox::ShowSimpleQuestion(":(", "The server cannot be reached.", "Discord.", "Quit");
  box.AppendButton("TRY AGAIN", "#B2B2B2");
});

const GalleryEntry kLoading("services-loading", [](Harness& game) {
  StartServices(game);
  Connection::ShowLoading("JOINING THE LOBBY");
});

const GalleryEntry kCancelable("services-loading-cancelable", [](Harness& game) {
  StartServices(game);
  Connection::ShowCancelableLoading("Search", "SEARCHING", "This can take a minute");
});

const GalleryEntry kAlert("services-alert", [](Harness& game) {
  StartServices(game);
  Node& strip = kit::Add(game.MainCanvas(), AlertStrip(true));
  strip.SetActive(true);
  strip.Get<MainMenuAlert>().ShowAlert(MainMenuAlert::kGoodNews, "Invite link copied");
});

}  // namespace
}  // namespace kib
