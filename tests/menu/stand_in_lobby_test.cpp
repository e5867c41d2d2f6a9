#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/courtains.hpp"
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
  Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
  Connection::instance->NeedRegister = true;
  game.ProfileCreated();
  RunUntil([] { return Connection::instance->LoggedIn; });
  EXPECT_EQ(Connection::MyAccount->NickName, "Ann");

  game.StartMatchmaking();
  RunUntil([&] { return game.mainMenu->content == MainMenu::kQuickMatch && Connection::instance->InRoom; });
  game.mainMenu->MatchmakingToMain();
  RunUntil([] { return !Connection::instance->InRoom; });

  game.Menu_CreateGame();
  RunUntil([&] { return game.mainMenu->content == MainMenu::kOwnLobby; });
  Run(2);
  EXPECT_TRUE(Connection::ImMaster());
  game.SendStartRequest(true);
  RunUntil([] { return Courtains::ChangingScene; });
}

}  // namespace
}  // namespace kib
