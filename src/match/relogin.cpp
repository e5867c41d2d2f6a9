#include "match/relogin.hpp"

#include "menu/vok_game.hpp"
#include "net/connection.hpp"

namespace kib {

void AcceptRelogin(RJMMessage& message) {
  Connection::HideLoading();
  if (message.GetAnotherInt() != 1) return;
  if (Connection::instance) Connection::instance->LoggedIn = true;
  VokGame::LoadCount = std::min(VokGame::LoadCount, 1);
}

}  // namespace kib
