/*
 * Writes the texts of the suggestion window, with advice that depends on the player's level, and
 * leads to a private message or to the forum, closing the window either way.
 */
#include "menu/feedback/suggestion_window.hpp"

#include "engine/ui/label.hpp"
#include "model/experience.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "social/messages/private_messages_window.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr int kExperiencedLevel = 4;

}  // namespace

void SuggestionWindow::Start() { TranslateLayout(); }

void SuggestionWindow::TranslateLayout() {
  // Without an account the experience counts as 0, which gives level 0 and the advice for low
  // levels. Level 4 itself already gets the other advice.
  const int level = (Connection::MyAccount ? Connection::MyAccount->XP() : 0) / kXpPerLevel;
  const char* advice = level >= kExperiencedLevel ? "SUGGESTIONS_LEVEL_HIGH" : "SUGGESTIONS_LEVEL_LOW";
  MessageText->SetText(Translator::Get("SUGGESTIONS_MESSAGE") + " " + Translator::Get(advice, level));
  CaptionText->SetText(Translator::Get("SUGGESTIONS_TITLE"));
  WriteButtonText->SetText(Translator::Get("SUGGESTIONS_BTN_WRITE"));
  ForumButtonText->SetText(Translator::Get("SUGGESTIONS_BTN_FORUM"));
  kit::ScaleUp(GetNode(), kScaleUp);
}

void SuggestionWindow::SendClicked() {
  // The receiver is handed over in static fields, so both are set before the messages open.
  PrivateMessagesWindow::ReceiverID = Config().staffAccountId;
  PrivateMessagesWindow::ReceiverName = Config().staffAccountName;
  Connection::OpenMyMessagesCanvas();
  Close();
}

void SuggestionWindow::ForumClicked() {
  Connection::OpenPopUp(Config().forumPage);
  Close();
}

}  // namespace kib
