#include "match/relogin.hpp"

#include "menu/vok_game.hpp"
#include "net/connection.hpp"

namespace kib {

void AcceptRelogin(RJMMessage& message) {
  Connection::HideLoading();
  // A refusal ends the connection's attempts, so the player is asked here as in the menu.
  if (message.GetAnotherInt() != 1) return VokGame::AccountDoesntExist();
  if (Connection::instance) Connection::instance->LoggedIn = true;
  VokGame::LoadCount = std::min(VokGame::LoadCount, 1);
}

}  // namespace kib
