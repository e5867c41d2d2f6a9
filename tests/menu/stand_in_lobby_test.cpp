/*
 * Plays the menu as a new player would, against a LocalHosts object that has to exist before the
 * client starts. The first test fills in the registration by hand and walks through matchmaking
 * and a lobby; the other two let RegisterAnn do that part and begin from the open menu. Replies
 * arrive only while the client runs, so a step is followed by RunUntil or Run before its result is
 * checked.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/boards/top_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "standin/host/world.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using MenuAndStandIn = ClientTest;

TEST_F(MenuAndStandIn, ANewPlayerGoesThroughAQuickMatchAndALobbyToAGame) {
  LocalHosts hosts(*this);
  StartClient(*this);
  RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
  VokGame& game = *VokGame::instance;
  // The registration data and NeedRegister are in place before ProfileCreated is called, and the
  // wait for LoggedIn proves that they were used.
  Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
  Connection::instance->NeedRegister = true;
  game.ProfileCreated();
  RunUntil([] { return Connection::instance->LoggedIn; });
  EXPECT_EQ(Connection::MyAccount->NickName, "Ann");

  game.StartMatchmaking();
  RunUntil([&] { return game.mainMenu->content == MainMenu::kQuickMatch && Connection::instance->InRoom; });
  game.mainMenu->MatchmakingToMain();
  // The quick match room has to be left first, or the checks on the new lobby could be met by the
  // old room.
  RunUntil([] { return !Connection::instance->InRoom; });

  game.Menu_CreateGame();
  RunUntil([&] { return game.mainMenu->content == MainMenu::kOwnLobby; });
  Run(2);
  EXPECT_TRUE(Connection::ImMaster());
  game.SendStartRequest(true);
  RunUntil([] { return Courtains::ChangingScene; });
}

TEST_F(MenuAndStandIn, TheSidePanelListsTheLeadersOfTheChosenPlatform) {
  LocalHosts hosts(*this);
  RegisterAnn(*this);
  Press("OK");
  Run(2);
  TopMenu& panel = *VokGame::instance->topMenu;
  VokGame::instance->mainMenu->PhoneMain->SetActive(false);
  panel.SetActive(true);
  const auto choose = [&](std::string_view platform) {
    // Messages sent earlier are dropped, so Sent afterwards holds only what this choice caused.
    // The friend list check for an empty result depends on that.
    ClearSent();
    Press("Platform");
    Run(1);
    Press(platform);
    Run(2);
  };
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const Ref<Node>& row : panel.rows) {
      // Slots in rows may be empty and are passed over.
      if (row) shown.push_back(row->Get<TopRow>().Name->Text());
    }
    return shown;
  };

  choose("Computer");
  EXPECT_THAT(Sent("TopPlatformChanged"), testing::ElementsAre(Lines{"COMPUTER"}));
  EXPECT_EQ(panel.SortingPlatformText->Text(), "COMPUTER");
  EXPECT_FALSE(panel.loadingAnim->IsActive());
  EXPECT_THAT(names(), testing::Not(testing::Contains("ANN")));

  choose("Phone");
  EXPECT_THAT(names(), testing::Contains("ANN"));
  EXPECT_EQ(Settings().GetInt("TopToFriends"), 0);

  // The friend list is no platform: nothing is sent, and the choice is kept in TopToFriends.
  choose("Friend list");
  EXPECT_THAT(Sent("TopPlatformChanged"), testing::IsEmpty());
  EXPECT_EQ(Settings().GetInt("TopToFriends"), 1);
}

TEST_F(MenuAndStandIn, AnAchievementsRewardIsClaimedOnce) {
  LocalHosts hosts(*this);
  RegisterAnn(*this);
  Press("OK");
  Run(2);
  const Achievement& first = Props::Achievements.at(1);
  // Progress is set on the host's side to the full ProgressMax, which makes the claim button of
  // achievement 1 available. The coins are read before the claim as the base for both later sums.
  for (standin::Player* player : hosts.standIn.Inside().accounts.Online()) player->Store("Ach_1", first.ProgressMax);
  const int coins = Connection::MyAccount->GetProperty("Coins", 0);

  Press("PhoneMainButtons/Achievements");
  Press("AchClaimBtn_1");
  RunUntil([] { return !Stage::Find("AchClaimBtn_1"); });
  EXPECT_EQ(Connection::MyAccount->GetProperty("Coins", 0), coins + first.Reward);

  // Opening the list again must not bring the button back, and the host's own count must have
  // grown by exactly one Reward.
  VokGame::instance->mainMenu->ShowAchievements();
  Run(2);
  EXPECT_FALSE(Stage::Find("AchClaimBtn_1"));
  EXPECT_EQ(hosts.standIn.Inside().accounts.Online().front()->Coins(), coins + first.Reward);
}

}  // namespace
}  // namespace kib
