/*
 * Drains the random button's fill from full to empty over the lobby's turn time.
 */
#include "match/countdown_window.hpp"

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"

namespace kib {

void CountdownWindow::StartTicking() {
  const std::string turnTime = Connection::MyLobby ? Connection::MyLobby->Properties.GetOr("TurnTime") : "";
  TimeLeft = TimeMax = static_cast<float>(TryParseInt(turnTime).value_or(0));
}

void CountdownWindow::Step() {
  // An unreadable turn time becomes 0 and stops here, which also keeps the division below from
  // dividing by zero.
  if (TimeLeft <= 0) return;
  TimeLeft -= Time::Delta();
  RandomButtonFill->SetFillAmount(TimeLeft / TimeMax);
}

}  // namespace kib
