/*
 * Registers pictures of the general windows that the services offer: message boxes, a hint,
 * loading screens and the alert strip. None of them needs a menu or a match, so each set-up starts
 * the services alone and then makes the call that opens the window. Labels are looked up through
 * Translator after that start, inside the set-up, and not when the entry is built.
 */
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// The texts are those that the client shows, so that the Spanish pictures show them in Spanish.
const GalleryEntry kQuestion("services-message-box", [](Harness& game) {
  StartServices(game);
  MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_MAINMENU"), Translator::Get("ABANDON_GAME_QUESTION"),
                                 Translator::Get("BTN_YES"), Translator::Get("BTN_NO"));
});

const GalleryEntry kAppended("services-message-box-appended", [](Harness& game) {
  StartServices(game);
  MessageBox& box =
      MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_NO_COINS"), Translator::Get("QUICK_GAME_NOCOINS_MESSAGE"),
                                     Translator::Get("TITLE_SHOP"), Translator::Get("BTN_CANCEL"));
  // ShowSimpleQuestion makes a box with two buttons and returns it, so a third can be added while
  // it is already open.
  box.AppendButton(Translator::Get("BTN_UNLOCK_WITH_AD"), "#d457d6");
});

const GalleryEntry kServerDown("services-message-box-pale", [](Harness& game) {
  StartServices(game);
  MessageBox& box =
      MessageBox::ShowSimpleQuestion(":(", Translator::Get("SERVER_DOWN"), "DISCORD.", Translator::Get("BTN_QUIT"));
  box.AppendButton(Translator::Get("BTN_TRYAGAIN"), "#B2B2B2");
});

const GalleryEntry kHint("services-message-box-hint", [](Harness& game) {
  StartServices(game);
  Connection::DidYouKnowMessage("Tomato", Translator::Get("DUK_Tomato_Title"), Translator::Get("DUK_Tomato_Message"));
});

const GalleryEntry kLoading("services-loading", [](Harness& game) {
  StartServices(game);
  // The second argument is handed to the translation along with the key, so the lobby number
  // becomes part of the message.
  Connection::ShowLoading(Translator::Get("JOINING_INPROGRESS", "#48213"));
});

const GalleryEntry kCancelable("services-loading-cancelable", [](Harness& game) {
  StartServices(game);
  Connection::ShowCancelableLoading("Search", Translator::Get("MM_SEARCHING_SEAT"),
                                    Translator::Get("COLLECTING_PLAYERS_TITLE"));
});

const GalleryEntry kAlert("services-alert", [](Harness& game) {
  StartServices(game);
  Node& strip = kit::Add(game.MainCanvas(), AlertStrip(true));
  // The strip is activated before its alert component is asked to show a text, so the picture does
  // not depend on the strip's initial state.
  strip.SetActive(true);
  strip.Get<MainMenuAlert>().ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("CLC_LINK_COPIED"));
});

}  // namespace
}  // namespace kib
