/*
 * Turns translation keys into boxes shown through MessageBox, and passes ready texts to the main
 * menu as good or bad alerts.
 */
#include "menu/menu_notices.hpp"

#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"

namespace kib::MenuNotices {

MessageBox& Tell(std::string_view captionKey, const std::string& text, std::string_view buttonKey) {
  return MessageBox::Show(Translator::Get(captionKey), text, Translator::Get(buttonKey));
}

MessageBox& Confirm(std::string_view captionKey, std::string_view questionKey, std::string_view yesKey,
                    std::string_view noKey, Action onYes) {
  return MessageBox::ShowSimpleQuestion(Translator::Get(captionKey), Translator::Get(questionKey),
                                        Translator::Get(yesKey), Translator::Get(noKey),
                                        [onYes = std::move(onYes)](bool yes) {
                                          // A no leaves the action uncalled, so a caller hands
                                          // over only what a yes should do.
                                          if (yes) onYes();
                                        });
}

// Both alerts reach the menu through VokGame::instance without a check, so they need the game and
// its mainMenu to exist.
void AlertGood(const std::string& text) { VokGame::instance->mainMenu->ShowAlert(MainMenuAlert::kGoodNews, text); }

void AlertBad(const std::string& text) { VokGame::instance->mainMenu->ShowAlert(MainMenuAlert::kBadNews, text); }

}  // namespace kib::MenuNotices
