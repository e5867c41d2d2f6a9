/*
 * Registers pictures of the main menu in its various states. OpenMenu does the shared work: it
 * starts the menu, fills in the friend counter, global statistics and inbox, and returns the menu.
 * The entries then change one thing each, by a message, a call on the menu or a press, so a change
 * to OpenMenu shows in all of them.
 */
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

MainMenu& OpenMenu(Harness& game) {
  StartAtMenu(game);
  MainMenu& menu = *VokGame::instance->mainMenu;
  menu.FriendsCounterPhone->SetText("3");
  // In the server's own form, which the menu translates.
  game.Receive("GetGlobalStats",
               {"<b>18,204</b> HOURS SPENT\n<b>412,980</b> ROUNDS PLAYED\n<b>96,311</b> GAMES FINISHED\n"
                "<b>8,420,775</b> POINTS EARNED\n<b>23,508</b> PLAYERS PLAYED\n"
                "<b>104,662</b> GAMES CREATED"});
  game.RunFrames(2);
  // Assigning the inbox directly bypasses the normal arrival of a message, so the counter is
  // refreshed by hand on the next line.
  Connection::Inbox = {PrivateMessage::CreateNew("bob-1002", "Bob", 2, "ann-1001", "Ann", 1, "One more round?")};
  menu.UpdateMyMessagesCounter();
  return menu;
}

// OpenMenu serves as the set-up itself; the reference it returns is not needed here.
const GalleryEntry kMain("menu-main", OpenMenu);

const GalleryEntry kAchievement("menu-main-achievement", [](Harness& game) {
  OpenMenu(game);
  game.Receive("AchievementUnlocked", {3});
});

const GalleryEntry kNotices("menu-main-notices", [](Harness& game) {
  MainMenu& menu = OpenMenu(game);
  menu.SetMatchmakingEvent("Bomb mode", "#5b4bdb", 3725);
  menu.ToggleCustomizeAlert(12);
  menu.ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("LOBBIES_NOBODYSPLAYING"));
  VokGame::instance->mainBar->ShowDailyBonus(3, 123);
});

const GalleryEntry kExtras("menu-main-extras", [](Harness& game) {
  OpenMenu(game);
  VokGame::instance->adminButton->SetActive(true);
  game.Press("ExtraArrow");
});

const GalleryEntry kTitleBar("menu-main-title-bar", [](Harness& game) { OpenMenu(game).MainToMatchmaking(); });

const GalleryEntry kButtonList("menu-main-button-list", [](Harness& game) {
  MainMenu& menu = OpenMenu(game);
  // The phone layout and the button list are alternatives, so one is hidden before the other is
  // shown. The pointer is then put on a button found by its translated label.
  menu.PhoneMain->SetActive(false);
  menu.MainMenuButtons->SetActive(true);
  game.MoveTo(game.Target(Translator::Get("TITLE_PLAY_ORRIMEL")));
});

const GalleryEntry kRating("menu-main-rating", [](Harness& game) { OpenMenu(game).ShowRateMessage(); });

const GalleryEntry kNoCoins("menu-main-no-coins", [](Harness& game) {
  OpenMenu(game);
  // The balance is cleared after the menu has opened but before the press, so QuickGame is tried
  // with no coins.
  Connection::MyAccount->SetProperty("Coins", "0");
  game.Press("QuickGame");
});

}  // namespace
}  // namespace kib
