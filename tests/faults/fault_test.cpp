/*
 * Brings a registered player to an idle menu and from there into a lobby, in that order since
 * OpenLobby needs the menu and the connection, and checks the logged errors at the end of a test.
 */
#include "tests/faults/fault_test.hpp"

#include <cstdlib>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {

std::uint64_t FaultSeed() {
  const char* seed = std::getenv("KIB_FAULT_SEED");
  return seed ? ParseLong(seed) : 1;
}

void FaultTest::TearDown() {
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("WebSocketMiniClient_OnError")));
}

void FaultTest::Register() {
  RegisterAnn(*this);
  Run(2);
  CloseMessageBoxes();
}

void FaultTest::OpenLobby(std::string_view rules, int bots, int cards) {
  VokGame::instance->Menu_CreateGame();
  Run(3);
  // Empty rules send nothing here, as SplitNonEmpty leaves no pieces.
  for (const std::string& rule : SplitNonEmpty(rules, ' ')) Connection::Send("PropertyChange", rule, 1);
  Connection::Send("PropertyChange", "TurnTime", 30);
  Connection::Send("PropertyChange", "OneWinner", 1);
  Connection::Send("PropertyChange", "CardCount", cards);
  for (int bot = 0; bot < bots; ++bot) Connection::Send("LobbyAddBot");
  Run(2);
  CloseMessageBoxes();
}

bool FaultTest::IsLoggedIn() {
  // A connection that is reconnecting counts as logged out, whatever LoggedIn still says.
  return Connection::instance && Connection::instance->LoggedIn && !Connection::instance->Reconnecting;
}

void FaultTest::CloseMessageBoxes() {
  for (MessageBox* box : Stage::FindAll<MessageBox>()) box->Destroy();
}

}  // namespace kib
