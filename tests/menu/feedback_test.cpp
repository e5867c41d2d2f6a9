/*
 * Checks the suggestion window and the rating window: advice chosen by level, a language change
 * while open, and leaving without rating. Both windows are taken from the running menu and shown
 * directly.
 */
#include "engine/ui/picture.hpp"
#include "menu/feedback/rate_window.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "services/translator.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using Feedback = MenuController;

// The two XP values sit on either side of a level step: 3999 is still level 3 and 4000 is level 4.
// Opening the same window twice shows that the text is chosen anew each time.
TEST_F(Feedback, TheSuggestionTextFollowsTheLevelAtEachOpening) {
  SuggestionWindow& window = *Game().SuggestionsWindow;
  const std::pair<const char*, std::string> cases[] = {{"3999", Text("SUGGESTIONS_LEVEL_LOW", 3)},
                                                       {"4000", Text("SUGGESTIONS_LEVEL_HIGH", 4)}};
  for (const auto& [xp, advice] : cases) {
    Connection::MyAccount->SetProperty("XP", xp);
    window.SetActive(true);
    window.Show();
    RunUntilShown(advice);
    Press("Forum");
    RunUntil([&] { return !window.IsActive(); });
  }
  EXPECT_EQ(platform.fakeDevice.openedAddresses, Lines(2, Config().forumPage));
}

TEST_F(Feedback, TheSuggestionWindowTakesUpANewLanguageWhileOpen) {
  SuggestionWindow& window = *Game().SuggestionsWindow;
  window.SetActive(true);
  window.Show();
  RunUntilShown(Text("SUGGESTIONS_TITLE"));
  Translator::ForceReload = true;
  Translator::ParseLanguage("SUGGESTIONS_TITLE=Ideas\nSUGGESTIONS_BTN_FORUM=Forum\nSUGGESTIONS_MESSAGE=Tell us");
  EXPECT_EQ(window.CaptionText->Text(), "IDEAS");
  EXPECT_EQ(window.ForumButtonText->Text(), "FORUM");
  // Only the start is compared, since more text follows the translated message.
  EXPECT_TRUE(window.MessageText->Text().starts_with("TELL US "));
}

// Pressing Star2 colours the stars up to index 1 and leaves index 2 at the default colour. Escape
// then destroys the window, so the Ref turns false, and "Rated" stays unset.
TEST_F(Feedback, EscapingTheRatingWindowLeavesTheQuestionOpen) {
  const Ref window = MainCanvas().Child("RateWindow").Get<RateWindow>();
  Menu().SetActive(false);
  window->SetActive(true);
  Press("Star2");
  EXPECT_NE(window->Stars[1]->GetColor(), Color());
  EXPECT_EQ(window->Stars[2]->GetColor(), Color());
  PressKey(Key::Escape);
  EXPECT_FALSE(window);
  EXPECT_TRUE(Menu().IsActive());
  EXPECT_FALSE(MessageBox::Exists());
  EXPECT_FALSE(Settings().HasKey("Rated"));
}

}  // namespace
}  // namespace kib
