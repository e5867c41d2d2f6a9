/*
 * Registers pictures of the questions and notices that come up over the menu, raised by a server
 * message or by calling the menu directly.
 */
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

const GalleryEntry kQueueOffer("menu-queue-offer", [](Harness& game) {
  StartAtMenu(game);
  game.Receive("JoinRoom", {false, "InProgress", "k3f9a2", false});
});

const GalleryEntry kQueueNotice("menu-queue-notice", [](Harness& game) {
  StartAtMenu(game);
  game.Receive("JoinQueue", {true, "k3f9a2"});
});

const GalleryEntry kChangedPile("menu-question-changed-pile", [](Harness& game) {
  StartAtMenu(game);
  Connection::MyLobby = std::make_shared<LobbyGameStamp>();
  // The flag has to be set on a lobby that exists, hence the new one above, and before the start
  // request, which is what brings up the question.
  Connection::MyLobby->CardPileChanged = true;
  VokGame::instance->SendStartRequest(false);
});

const GalleryEntry kEarningCoins("menu-earning-coins", [](Harness& game) {
  StartAtMenu(game);
  VokGame::instance->ShowHowToEarnCoins();
});

}  // namespace
}  // namespace kib
