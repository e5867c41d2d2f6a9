/*
 * Walks through the menu by pressing its buttons and checks that each visited screen can be left
 * again, then checks that a language change takes hold and outlasts a reset. The fixture keeps two
 * sets of node paths: buttons that could be reached, and buttons that were pressed through Use. At
 * the end of the tour the first set must lie within the second, so a reachable button that no step
 * presses makes the test fail. Plain Press is for steps that need not count towards this.
 */
#include <set>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobbies_content.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "lobby/special_cards_content.hpp"
#include "menu/boards/achievement_row.hpp"
#include "menu/boards/poll_window.hpp"
#include "menu/boards/simple_full_top_item_object.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "social/chat/phone_chat.hpp"
#include "social/messages/private_messages_window.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

MainMenu& Menu() { return *VokGame::instance->mainMenu; }

// A plain function per screen type, so that it fits the isOpen pointer of a Door and can be
// compared by address.
template <class Screen>
bool Has() {
  return Stage::Find<Screen>() != nullptr;
}

// These three are reached through members of the game or menu, so being open is a matter of being
// active, not of being found on the stage.
bool HasCoinsPanel() { return VokGame::instance->HowToEarnCoinsObject->IsActive(); }
bool HasInputWindow() { return VokGame::instance->PasswordInputWindow->IsActive(); }
bool HasSearch() { return Menu().SearchContent->IsActive(); }

/// A button, what it opens, and the button that closes that.
struct Door {
  std::string button;
  bool (*isOpen)();
  std::string closeButton = "Close";
  /// The back step passes over some windows to the screen behind them.
  bool escapable = true;
};

// The hosts member is built with the fixture, before SetUp runs, so the hosts are there when
// RegisterAnn starts the client.
class MenuTour : public ClientTest {
 protected:
  void SetUp() override {
    RegisterAnn(*this);
    Settings().SetInt("DidYouKnow_WelcomeToLobby", 1);
    Press("OK");
    AwaitMenu();
    Connection::MyAccount->SetProperty("Tut", "1");
    Connection::Send("FinishedTut");
  }

  // Serves the first start as well as returns from another scene. The instance is tested first
  // because there may be none while scenes change.
  void AwaitMenu() {
    RunUntil([] { return VokGame::instance && VokGame::instance->StatsLoaded && ExternalDownloader::Completed; }, 60);
    Run(2);
  }

  void Use(std::string_view button) {
    const Node& node = Target(button);
    // The path is noted before the press, since a press can lead to another scene and take the
    // node with it.
    used.insert(node.Path());
    Press(node);
  }

  void Enter(const Door& door) {
    Use(door.button);
    RunUntil(door.isOpen, 5);
    Run(1);
  }

  // Opens the door up to twice, leaving once by its button and once by Escape. Screen name and
  // menu content are taken beforehand, so leading back means back to wherever the visit began, be
  // it the main menu or a lobby.
  void Visit(const Door& door) {
    const std::string screen = Connection::MyScreen;
    const int content = Menu().content;
    // A message box waits for an answer, whatever key is pressed.
    for (const bool escape : {false, true}) {
      // Comparing function pointers works here because Has<MessageBox> is one function with one
      // address. Such doors, and those with escapable set to false, get only the first pass.
      if (escape && (door.isOpen == Has<MessageBox> || !door.escapable)) continue;
      SCOPED_TRACE(door.button + (escape ? ", left by Escape" : ", left by its button"));
      Enter(door);
      escape ? PressKey(Key::Escape) : Press(door.closeButton);
      Run(1.5);
      // A failed assertion returns from this Visit alone; a caller's loop still goes on to the
      // next door.
      ASSERT_FALSE(door.isOpen() || MessageBox::Exists()) << Join(Texts(), " | ");
      EXPECT_TRUE(VokGame::instance->mainBar->IsActive());
      EXPECT_EQ(Connection::MyScreen, screen);
      EXPECT_EQ(Menu().content, content);
      // Profiles may be asked for only so often.
      Connection::LastSimpleProfileRequestTime = {};
    }
  }

  void Visit(std::initializer_list<Door> doors) {
    for (const Door& door : doors) Visit(door);
  }

  void ScrollTo(std::string_view button) {
    MoveTo(Vec2{});
    RunUntil([&] {
      // The wheel turns inside the condition, so the view moves one notch per try and stops once
      // the button can be pressed.
      Wheel(-1);
      Run(0.3);
      return CanPress(button);
    });
  }

  void NoteButtonsInSight() {
    for (const Button* button : Stage::FindAll<Button>()) {
      // Buttons that are covered or out of view have no reachable point and are not counted, so
      // this has to be called again when more of them come into view.
      if (ReachablePoint(button->GetNode())) seen.insert(button->GetNode().Path());
    }
  }

  LocalHosts hosts{*this};
  std::set<std::string> seen;
  std::set<std::string> used;
};

TEST_F(MenuTour, EveryButtonLeadsSomewhereAndEscapeOrACloseButtonLeadsBack) {
  NoteButtonsInSight();
  const std::string gotIt = Translator::Get("BTN_WHATEVER");
  const Door browser{"Row/Join", Has<LobbiesContent>, "TitleClose"};
  const Door lobby{"Row/Create", Has<CreateLobbyContent>, "TitleClose"};
  const std::initializer_list<Door> everywhere = {
      {"PhoneMainButtons/Options", Has<SoundSettingsWindow>},
      {"PhoneMainButtons/Friends", Has<QXFriendList>},
      {"PhoneMainButtons/Messages", Has<PrivateMessagesWindow>},
      {"PhoneMainButtons/Chat", Has<PhoneChat>},
  };
  Visit(everywhere);
  Visit({
      {"PhoneMainButtons/Achievements", Has<AchievementRow>},
      {"PhoneMainButtons/Leaderboard", Has<SimpleFullTopItemObject>},
      {"PhoneMainButtons/Poll", Has<PollWindow>, "Close", false},
      {"Profile/Avatar", Has<QXPlayerProfile>},
      {"Coins", HasCoinsPanel},
      {"Latency", Has<MessageBox>, gotIt},
      {"InviteForCoins", Has<MessageBox>, gotIt},
      {"QuickGame", Has<MatchmakingScreen>, "TitleClose"},
      browser,
      lobby,
  });

  // Enter leaves the screen open, so the doors inside it are visited with the browser as the place
  // to return to.
  Enter(browser);
  Visit({{"Search", HasSearch, "CloseSearch"}, {Translator::Get("LOBBIES_JOIN_WITH_CODE"), HasInputWindow, "Cancel"}});
  Press("TitleClose");
  Run(1);

  Enter(lobby);
  // The same four doors are tried again from within the lobby, where closing them must keep the
  // lobby's content.
  Visit(everywhere);
  Visit(Door{"Password", HasInputWindow, "Cancel"});
  for (const Door& door : {Door{Translator::Get("CLC_SPECIAL_CARDS"), Has<SpecialCardsContent>, "Back"},
                           Door{Translator::Get("TITLE_CARDPILE"), Has<CardPileTuneWindow>}}) {
    ScrollTo(door.button);
    Visit(door);
  }
  Press("TitleClose");
  Run(1);

  Use("ExtraArrow");
  Run(1);
  // The buttons behind the arrow could not be noted at the start, so they are added now.
  NoteButtonsInSight();
  Visit({{"Suggestions", Has<SuggestionWindow>}, {"Rate", Has<MessageBox>, Translator::Get("BTN_RATE_ASKLATER")}});
  Use("Community");
  // This button opens an address on the device instead of a screen, so no Door can describe it.
  EXPECT_THAT(platform.fakeDevice.openedAddresses, ElementsAre(Config().communityProfile));
  Use("ExtraArrow");

  // The shop is a scene of its own, which replaces the menu. Visit cannot compare across that, so
  // both ways out are written here and the menu is awaited after each.
  for (const bool escape : {false, true}) {
    Use("Row/Shop");
    RunUntilScene(SceneIndex::kShop);
    Run(2);
    escape ? PressKey(Key::Escape) : Press("Close");
    AwaitMenu();
  }

  Use("ExtraArrow");
  Run(1);
  Use("Tutorial");
  RunUntilScene(SceneIndex::kMatch);
  Run(2);
  PressKey(Key::Escape);
  Run(1);
  Press("Leave");
  Run(1);
  Press("Yes");
  AwaitMenu();
  EXPECT_TRUE(CanPress("QuickGame"));

  // Proves that the buttons behind the arrow were really noted; otherwise the subset check could
  // pass with too few paths.
  EXPECT_THAT(seen, testing::Contains(testing::EndsWith("Tutorial")));
  EXPECT_THAT(seen, IsSubsetOf(used));
}

TEST_F(MenuTour, ALanguageShowsAtOnceAndTheOptionsOutlastAReset) {
  // Returns those of three English texts that are still on screen, so one list tells which parts
  // have been translated.
  const auto englishTexts = [this] {
    Lines left;
    for (const char* text : {"Quick game", "Level 1", "Play your last card first"}) {
      if (Shows(text)) left.emplace_back(text);
    }
    return left;
  };
  // All three must be visible at first, or their absence later would prove nothing.
  ASSERT_THAT(englishTexts(), testing::SizeIs(3));
  Press("PhoneMainButtons/Options");
  Run(1);
  Press("Game");
  // One press moves the card colours on by one, which is the CardColors value of 1 expected after
  // the reset.
  Press("NextColors");
  Press(Translator::Get("SETTINGS_AUDIO"));
  Press("Español");
  RunUntilShown("Idioma: ES");
  Run(1);
  PressKey(Key::Escape);
  Run(1);
  // The player bar is not among the screens that a change translates; it follows once it is painted again.
  EXPECT_THAT(englishTexts(), ElementsAre("Level 1"));

  Settings().SetInt("ForceLogin", 1);
  VokGame::LoadLevel(SceneIndex::kReset);
  // The old menu could satisfy AwaitMenu at once, so the reset scene has to be seen first.
  RunUntilScene(SceneIndex::kReset);
  AwaitMenu();
  EXPECT_THAT(englishTexts(), testing::IsEmpty());
  Press("PhoneMainButtons/Options");
  RunUntilShown("Idioma: ES");
  EXPECT_EQ(Settings().GetInt("CardColors"), 1);
}

}  // namespace
}  // namespace kib
