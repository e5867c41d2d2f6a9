/*
 * Checks the side panel's two lists, the leaderboard and the friends, against their limits,
 * colours, order and actions. The fixture hides the phone form and activates the panel, which the
 * tests then fill directly or through the shared friend list. Rows appear over several frames, so
 * the tests let the client run before they count or compare them.
 */
#include "base/base64.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/boards/top_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "social/qx_friend_list.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class SidePanel : public ClientTest {
 protected:
  SidePanel() {
    StartAtMenu(*this);
    VokGame::instance->mainMenu->PhoneMain->SetActive(false);
    Panel().SetActive(true);
  }

  static TopMenu& Panel() { return *VokGame::instance->topMenu; }
  static TopFriendRow& RowOf(const std::string& id) { return Panel().friendRows.At(id)->Get<TopFriendRow>(); }

  // An empty screen name stands for a friend who is offline; the id also serves as the name.
  static void SetFriend(const std::string& id, const std::string& screen, const std::string& uid = "0",
                        bool passworded = false) {
    AccountPresence presence;
    presence.Id = presence.Name = id;
    presence.Online = !screen.empty();
    presence.Screen = screen;
    presence.GameUID = uid;
    presence.GamePassworded = passworded;
    QXFriendList::UpdateFriendData(presence);
  }
};

TEST_F(SidePanel, LeaderboardRowsAreLimitedAndKeepTheirColours) {
  const auto fill = [](const char* colors) {
    // Offers 40 rows, more than the panel keeps.
    for (int i = 0; i < 40; ++i) Panel().AddTopItem(i, "Bob", 12, 1, "bob", colors, "#fff", "#fff", "");
  };
  fill("#f00");
  EXPECT_EQ(Panel().rows.at(0)->Get<TopRow>().Background->GetColor(), Color::Hex(0xff0000));
  Panel().Clear();
  // Two colours separated by a slash make a gradient, whose far end at 1 is the second colour; a
  // single one gives a plain background.
  fill("#f00/#00f");
  Run(1);
  ASSERT_THAT(Panel().rows, SizeIs(27));
  const auto& row = Panel().rows[0]->Get<TopRow>();
  EXPECT_EQ(row.Background->Style().gradient.Evaluate(1), Color::Hex(0x0000ff));
  EXPECT_EQ(row.Wins->Text(), "12 WON");
  // Scale and alpha both have to reach 1, so a row whose appearance has not finished fails here.
  EXPECT_EQ(row.GetNode().Scale().x * row.Avatar->Alpha(), 1);
  // With 27 rows numbered from 0, the last one kept is 26.
  EXPECT_THAT(TopMenu::usedAvatars, Contains(26));
}

TEST_F(SidePanel, AFriendsActionFollowsWhereTheyAre) {
  // The screen decides first: a running game is watched even if it has a password, and someone in
  // the shop can only be written to despite a game id. The password matters only where joining is
  // possible.
  const struct {
    const char* screen;
    const char* uid;
    bool passworded;
    TopMenu::FriendAction action;
  } kCases[] = {
      {"", "0", false, TopMenu::kWrite},           {"Watching", "7", false, TopMenu::kWatch},
      {"Menu", "0", false, TopMenu::kWrite},       {"WinScreen", "7", true, TopMenu::kJoinWithPassword},
      {"GamePlaying", "7", true, TopMenu::kWatch}, {"Shop", "7", false, TopMenu::kWrite},
      {"Lobby", "7", false, TopMenu::kJoin},
  };
  Panel().ToggleFriendMode(true);
  for (const auto& each : kCases) {
    SetFriend("bob", each.screen, each.uid, each.passworded);
    Panel().RefreshFriends();
    EXPECT_EQ(RowOf("bob").ActionIcon->GetSprite(), Panel().friendActionButtonSprites[each.action]) << each.screen;
  }
  Run(1);
  // The last row left bob in lobby 7 without a password, so the button now joins that lobby.
  Press("Action");
  EXPECT_THAT(Sent("JoinRoom"), ElementsAre(ElementsAre(ToBase64("7"), ToBase64("0"), ToBase64("0"))));
  // No reply to JoinRoom is given, so the failure has to be reported by the client itself.
  RunUntilShown("Could not join", 7);
}

TEST_F(SidePanel, FriendsMayComeAndGoWhileTheirRowsAppear) {
  for (const char* id : {"away", "gone", "here"}) SetFriend(id, id[0] == 'h' ? "Menu" : "");
  Panel().ToggleFriendMode(true);
  // Removed after the list was requested but before its row is built, so building must cope with
  // an id that no longer exists. The 50 friends added next get no rows in this pass.
  QXFriendList::friends.Remove("gone");
  for (int i = 0; i < 50; ++i) SetFriend(std::to_string(i), "");
  RunFrames(5);
  EXPECT_THAT(Panel().friendRows.Keys(), ElementsAre("away", "here"));
  // The friend who is online stands above the one who is offline, although it was added later.
  EXPECT_LT(RowOf("here").GetNode().SiblingIndex(), RowOf("away").GetNode().SiblingIndex());
}

}  // namespace
}  // namespace kib
