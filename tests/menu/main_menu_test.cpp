/*
 * Drives the main menu through direct calls, button presses and received server messages, then
 * checks which panels show, which commands go out and what the settings hold. The fixture brings
 * the client to the menu first and keeps a reference that the tests work through. Screens, alerts
 * and boxes change over time, so a test acts, lets the client run, and only then looks. Commands
 * are read back by name with Sent, and ClearSent drops earlier ones where a test counts from the
 * middle.
 */
#include "menu/main_menu.hpp"

#include <set>

#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/menu_layout.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "platform/window.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/metrics.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The introduction test finds and destroys the shown node by the name Sample, so the template has
// to name its root itself.
const RegisteredTemplate kIntroduction("Introducing/Sample", [](Node& root) { root.SetName("Sample"); });

class MainMenuTest : public ClientTest {
 protected:
  void SetUp() override {
    StartAtMenu(*this);
    menu = VokGame::instance->mainMenu;
  }

  // Checks the content value and the visible nodes together, since the value alone would not
  // reveal a panel left active. The logo's alpha must equal 1 exactly, so callers have to let its
  // fade finish first.
  void ExpectMainScreen() {
    EXPECT_EQ(menu->content, MainMenu::kMainScreen);
    EXPECT_TRUE(CanPress("Create") && CanPress("Achievements"));
    EXPECT_FALSE(menu->lobbiesContent->IsActive() || menu->LobbyPanel->IsActive() ||
                 menu->MatchmakingPanel->IsActive() || menu->TitleCloseBtn->IsActive());
    EXPECT_EQ(menu->OnlyLogo->Get<Fade>().Alpha, 1);
  }

  Ref<MainMenu> menu;
};

TEST_F(MainMenuTest, OpensInThePhoneForm) {
  ExpectMainScreen();
  // These nodes exist but are inactive, whereas the two checked next are empty references in this
  // form and must be tested before use.
  EXPECT_FALSE(menu->MenuTop->IsActive() || menu->MenuChat_->IsActive() || menu->MainMenuButtons->IsActive());
  EXPECT_FALSE(menu->changelogBtn || menu->FriendsCounterPC);
  PressKey(Key::Escape);
  EXPECT_TRUE(MessageBox::Exists());
  // Pressing Escape again while the box is open must not stack a second one on it.
  PressKey(Key::Escape);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
}

TEST_F(MainMenuTest, TheCloseButtonLeavesTheQuickMatch) {
  menu->MainToMatchmaking();
  Run(1);
  EXPECT_FALSE(CanPress("Create"));
  EXPECT_TRUE(CanPress("Friends") && CanPress("Chat"));
  Press("TitleClose");
  EXPECT_THAT(Sent("LeaveGame"), SizeIs(1));
  // No reply to LeaveGame is fed in, so the test ends the loading state itself before expecting
  // the main screen.
  Connection::HideLoading();
  Run(1);
  ExpectMainScreen();
  // ElementsAre fixes number and order: one report on entering and one on returning, with no
  // repeat from the transition between them.
  EXPECT_THAT(Sent("ScreenChanged"), ElementsAre(Lines{"Matchmaking"}, Lines{"Menu"}));
}

TEST_F(MainMenuTest, LeavingTheLobbyAsksTheServerAndTellsWhenItIsSilent) {
  // Leaving is expected to use this flag up: one GetChatAndStats goes out and the flag is false
  // afterwards.
  MainMenu::ForceLoadStats = true;
  menu->MainToLobby();
  Run(1);
  const Rect room = menu->LobbyPanel->CanvasBounds();
  EXPECT_NEAR(room.height, MenuLayout::kRoom.y, 1);
  // Drops what entering the lobby sent, so the exact matches below cover the Escape key alone.
  ClearSent();
  PressKey(Key::Escape);
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(Lines{"0"}));
  EXPECT_THAT(Sent("GetChatAndStats"), SizeIs(1));
  EXPECT_FALSE(MainMenu::ForceLoadStats);
  // LeaveGame gets no answer here, so this text has to come from the client's own waiting.
  RunUntilShown(Translator::Get("LOBBY_COULDNT_LEAVE_OLD"), 7);
}

TEST_F(MainMenuTest, AnAlertKeepsToOneLineAndLeavesTheTitleAndTheBarsInSight) {
  const Rect screen = MainCanvas().CanvasBounds();
  // Measured anew at each call, because the strip moves and changes its width with the message.
  const auto strip = [this] { return menu->menuAlert->GetNode().CanvasBounds(); };
  const auto showAlert = [&](int color, const char* key) {
    menu->ShowAlert(color, Translator::Get(key));
    Run(1);
    const Label& text = *menu->menuAlert->MessageText;
    EXPECT_EQ(text.LineCount(), 1) << key;
    EXPECT_FALSE(text.Overflows()) << key;
    EXPECT_TRUE(strip().Max().y <= screen.Max().y && strip().x >= screen.x && strip().Max().x <= screen.Max().x);
  };
  const Node& bar = VokGame::instance->mainBar->GetNode();
  showAlert(MainMenuAlert::kBadNews, "SETRULES_FAIL_NO_MASTER");
  EXPECT_FALSE(strip().Overlaps(bar.Child("Profile").CanvasBounds()) ||
               strip().Overlaps(bar.Child("Coins").CanvasBounds()));
  // Y grows upwards: a lower edge beyond the logo's upper edge means the strip lies wholly above
  // the logo.
  EXPECT_GT(strip().y, menu->OnlyLogo->CanvasBounds().Max().y);

  EnterLobby(*this, SampleLobby(1));
  const Rect title = menu->LogoDescText->GetNode().Parent().CanvasBounds();
  for (const char* key : {"NEW_ROOM_CREATED", "SETRULES_FAIL_NO_MASTER"}) {
    showAlert(MainMenuAlert::kGoodNews, key);
    EXPECT_FALSE(strip().Overlaps(title)) << key;
    // The strip's lower edge may reach at most one Metrics::Target below the top band.
    EXPECT_GT(strip().y, screen.Max().y - MenuLayout::kTopBand - Metrics::Target) << key;
  }
}

TEST_F(MainMenuTest, AnAlertCoversNoTextOfTheLobbyScreensAndShowsItsWholeMessage) {
  // The texts drawn under the strip that it lies over, in all the frames of its slide down, its rest and its slide up;
  // and a message that did not fit, as the strip showed it.
  const auto covered = [this] {
    // A set names each covered text once, however many frames it stays covered.
    std::set<std::string> texts;
    int cutFrames = 0;
    for (int frame = 0; frame < 5 * 90; ++frame) {
      RunFrames(1);
      const Node& strip = menu->menuAlert->GetNode();
      // Frames before the strip appears and after it has gone have nothing to measure.
      if (!strip.IsActiveInScene()) continue;
      const Label& message = *menu->menuAlert->MessageText;
      // The strip takes its width a frame after its text; the text may shrink, but not be cut.
      const float least = message.MeasureWidth().value_or(0) * message.Style().minSize / message.Style().size;
      // Counts consecutive frames only. One narrow frame is forgiven, a second in a row is
      // reported, and a frame that fits resets the count.
      cutFrames = least > message.GetNode().Size().x + 1 ? cutFrames + 1 : 0;
      if (cutFrames > 1) texts.insert("cut: " + message.Text());
      // The part of the strip outside its parent is left out, so a strip still sliding in covers
      // only what its visible part lies over.
      const Rect shown = strip.CanvasBounds().Intersection(strip.Parent().CanvasBounds());
      for (const Sight& sight : LookAtScreen()) {
        // The sights come from back to front, so the first one belonging to the strip ends the
        // search; later ones are drawn above it.
        if (sight.node->IsWithin(strip)) break;
        if (!sight.label) continue;
        // A label may be wider than its text.
        for (const Rect& line : sight.label->SelectionRects(0, sight.label->CharacterCount())) {
          // The line is converted from the label's space to the canvas and limited to the sight's
          // bounds before it is compared with the strip.
          if (sight.node->ToCanvas().Bounds(line).Intersection(sight.bounds).Overlaps(shown)) texts.insert(sight.text);
        }
      }
    }
    return texts;
  };
  const auto alerts = [&](const char* screenName, Vec2 screen) {
    for (const char* key : {"NEW_ROOM_CREATED", "SETRULES_FAIL_NO_MASTER"}) {
      menu->ShowAlert(Translator::Get(key));
      EXPECT_THAT(covered(), IsEmpty()) << screenName << ", " << key << ", " << screen.x << " wide";
    }
  };
  // A window taller than wide shows the game letterboxed.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}, Window::ViewIn({720, 1280}).Size()}) {
    client.stage.SetScreenSize(screen);
    alerts("main screen", screen);
    const LobbyGameStamp lobby = SampleLobby(3);
    Connection::instance->InRoom = true;
    Receive("JoinRoom", {true, lobby.UID, lobby.Serialize()});
    ReportLobby(*this, lobby);
    // No ShowAlert comes before this call: it watches whatever the strip shows because of the
    // joining itself.
    EXPECT_THAT(covered(), IsEmpty()) << "joined, " << screen.x << " wide";
    alerts("own lobby", screen);
    // Returning to the main screen gives the lobby browser, and later the next screen size, the
    // same starting point.
    menu->LobbyToMain();
    Run(1);

    BrowseLobbies(*this, {CompactLobby("a1", {"Mila", "Theo"}, "0,InLobby,,0,40")});
    alerts("lobby browser", screen);
    menu->LobbiesToMain();
    Run(1);
  }
}

TEST_F(MainMenuTest, AMessageTooLongForTheRoomBesideTheLobbysTextsCoversThemRatherThanBeCut) {
  client.stage.SetScreenSize({1280, 720});
  const LobbyGameStamp lobby = SampleLobby(3);
  Connection::instance->InRoom = true;
  Receive("JoinRoom", {true, lobby.UID, lobby.Serialize()});
  ReportLobby(*this, lobby);
  menu->ShowAlert(Translator::Get("STARTFAIL_PLAYER_OUT_LOBBY", "Bartholomew Maximilian Fairweather"));
  Run(1);
  const MainMenuAlert& alert = *menu->menuAlert;
  // The least width has to fit into the strip, with 1 unit of tolerance, or the message would be
  // cut even at its smallest size.
  EXPECT_LE(alert.LeastWidth(), alert.GetNode().Size().x + 1);
  EXPECT_EQ(alert.MessageText->LineCount(), 1);
}

TEST_F(MainMenuTest, InterruptedTransitionsLeaveNothingBehind) {
  menu->MainToLobby();
  Run(1);
  menu->LobbyToMainSilent();
  // Much shorter than the full second given elsewhere, so the next transition starts while this
  // one may still be running.
  Run(0.1);
  menu->MainToMatchmaking();
  Run(1);
  EXPECT_FALSE(menu->LobbyPanel->IsActive());

  menu->MatchmakingToMain();
  Connection::HideLoading();
  Run(0.05);
  // Hiding the menu this early interrupts the way back, and ShowMenu alone has to restore the
  // complete main screen.
  menu->SetActive(false);
  menu->ShowMenu();
  Run(1);
  ExpectMainScreen();
}

TEST_F(MainMenuTest, LeavingABrowserThatTimedOutLogsInAgain) {
  Press("Join");
  Run(0.5);
  // Only the title text marks the timeout here; leaving the browser then has to store ForceLogin.
  menu->SetLogoDesc(Translator::Get("TITLE_TIMEOUT"));
  PressKey(Key::Escape);
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
  // The reference turns empty once the menu is destroyed, which shows that the client has left
  // this scene.
  RunUntil([this] { return !menu; });
}

TEST_F(MainMenuTest, TilesNeedALinkAndTheQuickGameACoin) {
  Connection::instance->Reconnecting = true;
  menu->MainMenuItemClicked(Translator::Get("TITLE_INVITE_FRIENDS"));
  // The link is restored before the next checks, so the quick game below can be held back only by
  // the missing coin.
  Connection::instance->Reconnecting = false;
  EXPECT_THAT(Sent("CreateRoom"), IsEmpty());

  Connection::MyAccount->SetProperty("Coins", "0");
  Press("QuickGame");
  Press(Translator::Get("BTN_CANCEL"));
  EXPECT_THAT(Sent("JoinMatchmaking"), IsEmpty());

  // Creating a room still works with zero coins.
  Press("Create");
  EXPECT_THAT(Sent("CreateRoom"), SizeIs(1));
}

TEST_F(MainMenuTest, TheButtonListOpensItsSubmenuAndComesBack) {
  QXMainMenu& list = *menu->MainMenuButtons;
  // The client starts in the phone form, so the test swaps in the button list by hand.
  menu->PhoneMain->SetActive(false);
  list.SetActive(true);
  Press(Translator::Get("TITLE_PLAY_ORRIMEL"));
  RunFrames(2);
  EXPECT_EQ(list.ScrollContent->ChildCount(), 4);
  // Both heights fit 117 per child less 9: 4 * 117 - 9 = 459, and 6 * 117 - 9 = 693.
  EXPECT_EQ(list.ScrollContent->Size().y, 459);
  Press(Translator::Get("BTN_BACK"));
  RunFrames(2);
  EXPECT_EQ(list.ScrollContent->ChildCount(), 6);
  EXPECT_EQ(list.ScrollContent->Size().y, 693);

  ExternalDownloader::Completed = true;
  menu->MainMenuItemClicked(Translator::Get("TITLE_USERBARS"));
  RunUntilScene(SceneIndex::kShop);
}

TEST_F(MainMenuTest, TheEventCountsDownWithHoursOnlyWhenThereAreAny) {
  // Two frames after the start a little time is gone and fractions are dropped, so 3725 seconds
  // (1:02:05) reads 1:02:04 and 1 second reads 00:00. Hours appear only if there are any, without
  // a leading zero.
  for (const auto& [seconds, text] : {std::pair{3725, "1:02:04"}, {125, "02:04"}, {1, "00:00"}}) {
    menu->SetMatchmakingEvent("Bomb mode", "#ff0000", seconds);
    RunFrames(2);
    EXPECT_EQ(menu->MatchmakingTimeLeftText->Text(), text);
  }
  EXPECT_TRUE(Shows("BOMB MODE"));
  // The last event lasts 1 second, so after 1.1 its name must be gone.
  Run(1.1);
  EXPECT_FALSE(Shows("BOMB MODE"));
}

TEST_F(MainMenuTest, TheMessageBadgeCountsUnseenMessagesOfOthers) {
  const auto from = [](const char* sender) { return PrivateMessage::CreateNew(sender, "", 0, "", "", 0, "Hi"); };
  const auto seen = from("bob");
  seen->SeenTime = seen->CreatedTime;
  // Two of the four count: the unseen ones from bob and eve. The one sent under ann-1001 and the
  // one already seen do not.
  Connection::Inbox = {from("bob"), from("eve"), from("ann-1001"), seen};
  menu->UpdateMyMessagesCounter();
  EXPECT_EQ(menu->MyMessagesCounter->Child(0).Get<Label>().Text(), "2");
  // Without an inbox the badge is hidden rather than left at its old number.
  Connection::Inbox.reset();
  menu->UpdateMyMessagesCounter();
  EXPECT_FALSE(menu->MyMessagesCounter->IsActive());
}

TEST_F(MainMenuTest, AnIntroductionShowsOnce) {
  // A comma-separated queue with a duplicate: the first call takes one entry and shows it, the
  // repeated one is dropped without being shown, and a call on the empty queue changes nothing.
  menu->ToIntroduce = "Sample,Sample";
  menu->IntroduceNext();
  EXPECT_EQ(menu->ToIntroduce, "Sample");
  Stage::Get("Sample").Destroy();
  menu->IntroduceNext();
  menu->IntroduceNext();
  EXPECT_EQ(menu->ToIntroduce, "");
  EXPECT_EQ(Stage::Find("Sample"), nullptr);
}

TEST_F(MainMenuTest, TheShopButtonShakesOnlyWhileTheMenuIsShown) {
  menu->ToggleCustomizeAlert(3);
  Run(0.03);
  EXPECT_GT(menu->CustomizeButton->Angle(), 0);
  menu->ShowFullTops();
  Run(0.5);
  Press("Close");
  Run(3);
  // Closing the full list must leave the button upright, not stopped at a slant, while the
  // indicator stays on.
  EXPECT_EQ(menu->CustomizeButton->Angle(), 0);
  EXPECT_TRUE(menu->CustomizeNewIndicator->IsActive());

  menu->SetActive(false);
  // An alert raised while the menu is hidden updates the number but must not start a shake once
  // the menu returns.
  menu->ToggleCustomizeAlert(2);
  menu->SetActive(true);
  Run(0.03);
  EXPECT_EQ(menu->CustomizeButton->Angle(), 0);
  EXPECT_EQ(menu->CustomizeNewIndicator->Child(0).Get<Label>().Text(), "2");
}

TEST_F(MainMenuTest, TheRatingIsPutOffByAWinOrRefusedForGood) {
  Connection::MyAccount->Wins = 5;
  menu->CheckForStoreRate();
  Run(0.5);
  Press(Translator::Get("BTN_RATE_ASKLATER"));
  Press(Translator::Get("BTN_WHATEVER"));
  // Putting it off stores one win more than the current 5, so the question returns at 6 wins.
  EXPECT_EQ(Settings().GetInt("RateAsk"), 6);

  Run(1);
  Connection::MyAccount->Wins = 6;
  menu->CheckForStoreRate();
  Run(0.5);
  Press(Translator::Get("BTN_RATE_NO"));
  Run(1);
  // The wins are still 6, which brought the question up before, so only the refusal can keep the
  // box away.
  menu->CheckForStoreRate();
  EXPECT_FALSE(MessageBox::Exists());
}

}  // namespace
}  // namespace kib
