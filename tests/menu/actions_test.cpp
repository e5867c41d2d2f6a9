/*
 * Drives the actions of the main menu directly or through its buttons: the tutorial offer, the
 * poll, the shop's badge, the extra menu and the confetti. Many of the effects take time, so the
 * tests run the client for a while before they look.
 */
#include "engine/animation/particle_emitter.hpp"
#include "menu/menu_layout.hpp"
#include "net/custom_cert_handler.hpp"
#include "services/courtains.hpp"
#include "social/chat/menu_chat.hpp"
#include "tests/menu/controller_fixture.hpp"

namespace kib {
namespace {

using MenuActions = MenuController;
using testing::SizeIs;

TEST_F(MenuActions, TheTutorialIsOfferedUntilItIsDeclined) {
  int started = 0;
  const Action start = [&started] { ++started; };
  Connection::MyAccount->SetProperty("Tut", "0");
  Game().DoAfterTutorial(start);
  Run(0.5);
  Press(Text("BTN_NO"));
  Game().DoAfterTutorial(start);
  // One start comes from declining, the other from the second call, which no longer asks.
  EXPECT_EQ(started, 2);
  EXPECT_THAT(Sent("FinishedTut"), SizeIs(1));

  Connection::MyAccount->SetProperty("Tut", "0");
  Game().DoAfterTutorial(start);
  Run(0.5);
  Press(Text("BTN_YES"));
  // Accepting leads to the tutorial instead of running the action, so the count stays at 2.
  EXPECT_EQ(started, 2);
  EXPECT_EQ(Settings().GetString("ActorPrefab"), "SimpleTutorialActor");
  EXPECT_TRUE(Courtains::ChangingScene);
}

TEST_F(MenuActions, ThePollsCountShowsOnlyForAnOpenPoll) {
  // Gives the counter's text, or an empty one while the poll button is hidden.
  const auto shownCount = [this](const char* reply) {
    platform.fakeWeb.Serve("polldata.php", reply);
    Game().LoadCurrentPoll();
    RunFrames(5);
    return Game().chatMenu->PollButton->IsActive() ? Menu().PollCounter->FindBelow<Label>()->Text() : "";
  };
  EXPECT_EQ(shownCount("[ID]-1\n[Count]12"), "");
  // A line that cannot be read spoils the whole reply, and so does a repeated key below. Blank
  // lines and carriage returns do no harm.
  EXPECT_EQ(shownCount("[ID]7\nnonsense\n[Count]12"), "");
  EXPECT_EQ(shownCount("[ID]7\n[Count]12\n[Count]13"), "");
  EXPECT_EQ(shownCount("[ID]7\r\n\n[Count]12\n"), "12");

  bool checked = false;
  platform.fakeWeb.Handle("polldata.php", [&checked](WebTransfer& transfer) {
    // The cast gives null for a missing handler as well as for one of another type.
    checked = dynamic_cast<const CustomCertHandler*>(transfer.options.certificateHandler.get()) != nullptr;
    transfer.Answer(200, "[ID]-1");
  });
  Game().LoadCurrentPoll();
  RunFrames(5);
  EXPECT_TRUE(checked) << "it asks with the standard certificate check";
}

TEST_F(MenuActions, TheShopsBadgeCountsWhatWasNotSeen) {
  const auto count = [](const char* seen) {
    Settings().SetString("SeenStoreItems", seen);
    Game().CalculateUnseenItems();
    return ParseInt(Menu().CustomizeNewIndicator->FindBelow<Label>()->Text());
  };
  // The difference does not depend on the catalogue's size. Three items are marked as seen, but
  // only two of them lower the count.
  EXPECT_EQ(count("") - count("/Chat_1//Cards_1//CardColors_0/"), 2);
}

TEST_F(MenuActions, TheExtraMenuOpensOnlyFromRest) {
  const auto y = [] { return Game().extraMenu->AnchoredPosition().y; };
  Game().ToggleExtraMenu();
  Run(0.1);
  // Comes a tenth of a second after the first toggle, while the menu is moving, and must leave it
  // folded.
  Game().ToggleExtraMenu();
  Run(0.5);
  EXPECT_EQ(y(), MenuLayout::kExtraMenuFoldedY);
  EXPECT_FALSE(Shows(Text("MENU_TUTORIAL")));

  Press("ExtraArrow");
  Run(0.5);
  EXPECT_EQ(y(), MenuLayout::kExtraMenuOpenY);
  EXPECT_TRUE(CanPress("Tutorial"));
}

TEST_F(MenuActions, ConfettiThatIsStartedAgainOutlivesTheStop) {
  Game().StartConfetti();
  Game().StopConfetti();
  // Stopping takes effect with a delay. The stop before this restart must not switch off the new
  // confetti when its time comes.
  Game().StartConfetti();
  Run(5.5);
  EXPECT_TRUE(Game().confetti->IsActive());
  Game().StopConfetti();
  Run(5.5);
  EXPECT_FALSE(Game().confetti->IsActive());
}

}  // namespace
}  // namespace kib
