/*
 * Registers pictures of the menu's boards: achievements, leaderboard, poll, activity ticker, side
 * panel and compact list. Each starts at the menu and then fills its board by one of three ways: a
 * message in the server's format, a served web reply, or direct calls on the board's own objects.
 * The lists share one set of names and the Wins function, so the same player has the same score
 * wherever both are used.
 */
#include <fmt/format.h>

#include "base/base64.hpp"
#include "menu/boards/activity_feed.hpp"
#include "menu/boards/improved_tops.hpp"
#include "menu/boards/little_top_object.hpp"
#include "menu/boards/phone_activity.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "social/qx_friend_list.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/palette.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

constexpr const char* kNames[] = {"Marguerite", "Bob",           "Cleo", "Dmitri", "Eszter",
                                  "Femi",       "Gus the Great", "Hana", "Ivo"};
constexpr int kPlayers = std::size(kNames);

// Falls by 87 a rank, from 940 at rank 0 to 244 at rank 8, the last of the nine names. From rank
// 11 on it would be negative, which matters if kNames grows.
int Wins(int rank) { return 940 - 87 * rank; }

// The phone menu is switched off first so that it does not share the screen with the panel.
TopMenu& ShowSidePanel(Harness& game) {
  StartAtMenu(game);
  VokGame::instance->mainMenu->PhoneMain->SetActive(false);
  VokGame::instance->topMenu->SetActive(true);
  return *VokGame::instance->topMenu;
}

const GalleryEntry kAchievements(
    "menu-boards-achievements",
    [](Harness& game) {
      StartAtMenu(game);
      game.Press("PhoneMainButtons/Achievements");
      const PropertyMap mine{{"Ach_0", "6"}, {"Ach_1", "1"}, {"Ach_2", "1"}, {"AchClaim_2", "1"}, {"Ach_3", "14"}};
      const PropertyMap everyone{{"GlobalAch_0", "4210"}, {"GlobalAch_1", "18877"}, {"GlobalAch_2", "9034"}};
      // The message carries two property maps in Base64, the player's own progress and then the
      // global counts, matched by the number after the underscore.
      game.Receive("AchLoad", {Extensions::ToBase64(mine), Extensions::ToBase64(everyone)});
    },
    3);

const GalleryEntry kLeaderboard(
    "menu-boards-leaderboard",
    [](Harness& game) {
      StartAtMenu(game);
      game.Press("PhoneMainButtons/Leaderboard");
      std::string chunk;
      for (int i = 0; i < kPlayers; ++i) {
        // One comma-separated record per player, with the name in Base64 so that a comma in it
        // could not split the record. Rank 1 gives "1,Qm9i,853,400,1,5,,67%,".
        chunk += fmt::format("{},{},{},400,{},{},,{}%,\n", i, ToBase64(kNames[i]), Wins(i), i % 3, i * 5, 70 - 3 * i);
      }
      game.Receive("LeaderboardPersonalStats", {1284, "46%", 52});
      game.Receive("GetLeaderboardChunk", {chunk});
      game.Receive("GetLeaderboardChunk", {""});
    },
    6);

const GalleryEntry kPoll("menu-boards-poll", [](Harness& game) {
  StartAtMenu(game);
  // The reply has to be served before LoadCurrentPoll asks for it. The end is written in ticks,
  // five days from now, so the poll is still running whenever the picture is taken. Each answer is
  // tied to its count by number, as [2] is to [Count2].
  game.platform.fakeWeb.Serve(
      "polldata.php", fmt::format("[ID]1\n[End]{}\n[Q]Which special card do you enjoy the most?\n[1]Bomb\n[Count1]612\n"
                                  "[2]Black hole\n[Count2]305\n[3]Switch hands\n[Count3]148\n[4]Fast pick\n[Count4]71",
                                  Moment::Now().AddDays(5).Ticks()));
  VokGame::instance->LoadCurrentPoll();
  game.Press("PhoneMainButtons/Poll");
});

const GalleryEntry kTicker("menu-boards-ticker", [](Harness& game) {
  StartAtMenu(game);
  PhoneActivity::AppendMessage("Marguerite won a game of four with 512 points");
  ActivityFeed::Add("Bob came online");
  ActivityFeed::Add("Cleo opened a lobby");
});

const GalleryEntry kSidePanel("menu-boards-side-panel", [](Harness& game) {
  TopMenu& panel = ShowSidePanel(game);
  panel.ToggleLoading(false);
  for (int i = 0; i < kPlayers; ++i) {
    // Only the second row gets a pair of colours parted by a slash; the others have a single one.
    panel.AddTopItem(i * 5, kNames[i], Wins(i), i % 2, "", i == 1 ? "#c22f62/#5b4bdb" : "#2b3068", "#fff", "#fff", "");
  }
});

const GalleryEntry kFriends("menu-boards-side-friends", [](Harness& game) {
  TopMenu& panel = ShowSidePanel(game);
  // The screens decide how many friends there are, six here, so the list must not outgrow kNames.
  // The first is empty, which makes that friend offline.
  for (int i = 0; const std::string screen : {"", "Menu", "Lobby", "Lobby", "Watching", "GamePlaying"}) {
    AccountPresence presence;
    presence.Id = presence.Name = kNames[i];
    presence.Avatar = i * 5;
    presence.Online = !screen.empty();
    presence.Screen = screen;
    presence.GameUID = i < 2 ? "0" : "41";
    presence.GameState = "Playing";
    // This also moves i on to the next friend. It is true for the third one, Cleo, and code below
    // it that used i would already see the next index.
    presence.GamePassworded = ++i == 3;
    // Taken from the server's clock, so the connection is 26 hours old on whatever day this runs.
    presence.ConTime = VokGame::CurrentServerTime().AddHours(-26);
    QXFriendList::UpdateFriendData(presence);
  }
  panel.ToggleFriendMode(true);
});

const GalleryEntry kCompact("menu-boards-compact-list", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->mainMenu->SetActive(false);
  auto& tops = kit::Add(game.MainCanvas(), CompactTops()).Get<ImprovedTops>();
  for (int i = 0; i < kPlayers; ++i) {
    auto player = std::make_shared<LittleTopData>();
    player->NickName = kNames[i];
    player->Wins = Wins(i);
    player->DefaultAvatar = i * 5;
    player->Background = Palette::Row;
    player->Status = i % 2 ? Palette::Hint : Palette::Good;
    // The rows go straight into the list's own container, with no server message involved.
    tops.lastList->push_back(player);
  }
});

}  // namespace
}  // namespace kib
