/*
 * Registers pictures of the match scene before any cards are dealt: players being awaited, seats
 * being chosen, and the seasonal peekers. The seating entries open the scene and load its
 * background directly, then feed it server messages.
 */
#include "match/game_scene.hpp"
#include "match/seasonal/bunbun_peeker.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

void ChooseSeats(Harness& game, int seats) {
  OpenMatchScene(game);
  Stage::Find<GameScene>()->LoadSceneBackground();
  TestTable table({.seats = seats});
  // Slots 1, 4 and 7 are left free, while ChooseSpotStart still gets the full seat count. Of five
  // seats numbered from zero, 0, 2 and 3 are taken.
  std::erase_if(table.seats, [](const PlayerSession& seat) { return seat.Slot % 3 == 1; });
  game.Receive("ChooseSpotStart", {seats});
  game.Receive("PlayerSessions", {1, table.SeatList()});
}

const GalleryEntry kWaiting("match-seating-waiting", [](Harness& game) {
  OpenMatchScene(game);
  Stage::Find<GameScene>()->LoadSceneBackground();
  game.Receive("PlayersOnSceneState", {3, 5});
});

const GalleryEntry kFiveSeats("match-seating-5", [](Harness& game) { ChooseSeats(game, 5); });
const GalleryEntry kEightSeats("match-seating-8", [](Harness& game) { ChooseSeats(game, 8); }, 16);

const GalleryEntry kBunnies("match-bunnies", [](Harness& game) {
  StoreProfile();
  StartClient(game);
  game.Run(1);
  BunbunPeeker::CreateRandomPeeker();
  BunbunPeeker::CreateRandomPeeker();
});

}  // namespace
}  // namespace kib
