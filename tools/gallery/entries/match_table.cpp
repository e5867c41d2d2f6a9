/*
 * Registers pictures of a dealt match table: each seat count, achievements, two-sided cards, the
 * colour choice, paid tickets and rewards. Each set-up deals a TestTable into the harness and then
 * plays the server's part by sending messages. Where a message depends on the table, such as a
 * placed card or the next turn, the table itself makes it, so that its contents agree with what
 * was dealt. Small factories return the set-up for entries that differ only in a few values.
 */
#include <fmt/format.h>

#include "match/game_scene.hpp"
#include "platform/platform.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// Runs during static initialisation and makes one entry per seat count, kMaxSeats included. Each
// entry object ends with its pass of the loop, so seats is captured by value.
const bool kSeatCounts = [] {
  for (int seats = 2; seats <= kMaxSeats; ++seats) {
    const GalleryEntry entry(fmt::format("match-table-{}", seats), [seats](Harness& game) {
      // Spectators grow with the table: none at two seats, three at five.
      TestTable table = DealTable(game, {.seats = seats, .firstSlot = 1, .spectators = seats - 2});
      game.Receive(table.Place(1, table.seats[1].Cards[0]->UID));
      // Slot 1 has the first turn and places a card of its own hand, then the turn passes to slot
      // 0. The flag is true for odd seat counts, so both of its values get pictured.
      game.Receive(table.NextTurn(0, seats % 2 == 1));
      game.Receive("StartTicking", {95});
    });
  }
  return true;
}();

GallerySetUp Achieving(int seats) {
  return [seats](Harness& game) {
    DealTable(game, {.seats = seats});
    game.Receive("AchievementUnlocked", {10});
  };
}

const GalleryEntry kTwoAchieving("match-table-achievement-2", Achieving(2));
const GalleryEntry kEightAchieving("match-table-achievement-8", Achieving(8));

// A slash parts the two faces of a card, and side picks the one the table starts on. The
// background is captured by value, since the parameter is gone by the time the set-up runs.
GallerySetUp TwoSidedDeck(int side, std::string background) {
  return [=](Harness& game) {
    DealTable(game, {.hand = {"Red 2/Blue FlipDarkDraw5", "Blue 5/Green 8", "Yellow FlipLightDraw1/Red 1",
                              "Green FlipLightFlipSide/Yellow FlipDarkSkipAll", "Wild/FlipDarkDrawColor"},
                     .rules = {{"Flip", "1"}, {"SceneBackground", background}},
                     .flipSide = side});
  };
}

const GalleryEntry kLightSide("match-table-light-side", TwoSidedDeck(0, "Forest"));
const GalleryEntry kDarkSide("match-table-dark-side", TwoSidedDeck(1, "Night"));

const GalleryEntry kColorChoice("match-table-color-choice", [](Harness& game) {
  // The settings are stored before the deal so that the table is built with them.
  Settings().SetInt("CardPileRight", 1);
  Settings().SetInt("DirectionStayOnScreen", 1);
  DealTable(game, {.seats = 7, .topCard = "Wild", .rules = {{"SceneBackground", "Sunset"}}});
  game.Receive("ColorRequest");
});

const GalleryEntry kColorChoiceOnTheRight("match-table-color-choice-right", [](Harness& game) {
  TestTable table = DealTable(game, {.seats = 3, .topCard = "Wild", .firstSlot = 1});
  game.Receive(table.NextTurn(0, true));
  game.Receive("ColorRequest");
});

GallerySetUp PaidTicket(int seats) {
  return [seats](Harness& game) {
    TestTable table = DealTable(game, {.seats = seats});
    game.Receive(table.NextTurn(0, true));
    game.Receive("PaidForGame");
  };
}

const GalleryEntry kTwoPaidTicket("match-table-ticket-2", PaidTicket(2), 0.5);
const GalleryEntry kEightPaidTicket("match-table-ticket-8", PaidTicket(8), 0.5);

const GalleryEntry kRewards("match-table-rewards", [](Harness& game) {
  DealTable(game);
  game.Receive("PlayerWon", {0, 36, 106});
});

}  // namespace
}  // namespace kib
