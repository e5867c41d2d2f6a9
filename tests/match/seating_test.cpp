/*
 * Follows the time before the first deal, when the client waits for the other players or lets
 * people choose their seats. Both windows are held by handles that turn empty when they close, and
 * messages for them may still come after that.
 */
#include "engine/ui/label.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "match/seating/waiting_for_players_panel.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using Seating = TableTest;

TEST_F(Seating, AClientLeftWaitingAsksOnceWhetherItIsLate) {
  const Ref panel = OpenMatchScene(*this).WaitingPanel;
  Receive("PlayersOnSceneState", {1, 3});
  // The bullets stand for the players expected, the second number, and not for the one who has
  // arrived.
  EXPECT_EQ(std::ranges::count_if(panel->BulletsTransform->Children(), &Node::IsActive), 3);
  Run(4.5);
  EXPECT_TRUE(Sent("CheckIfImLate").empty());
  Run(7);
  // After 11.5 s in all the question has been asked once and is not repeated.
  EXPECT_EQ(Sent("CheckIfImLate").size(), 1);
  EXPECT_EQ(panel->TimeleftText->Text(), "WAITING FOR PLAYERS: <color=red>0</color>");

  Receive("IWasLate");
  Run(1.3);
  EXPECT_FALSE(panel);
  // The panel is gone by now; such a late message has to pass without harm.
  Receive("PlayersOnSceneState", {2, 3});
}

TEST_F(Seating, SeatsArePickedUntilTheRoundStarts) {
  const Ref chooser = OpenMatchScene(*this).ChooseSpotWindow;
  TestTable table({.seats = 4});
  Receive("ChooseSpotStart", {3});
  Receive("PlayerSessions", {1, table.SeatList()});
  Run(2.1);
  EXPECT_FALSE(Shows("Waiting for players"));
  EXPECT_TRUE(Shows(table.seats[2].Nickname));
  // Three spots are offered while the table has four seats, so the fourth player has no place to
  // appear.
  EXPECT_FALSE(Shows(table.seats[3].Nickname));
  EXPECT_FALSE(Sent("BotAssignSpot").empty());

  Receive("PlayerSessions", {1, SerializeSeatList({table.seats[0]})});
  EXPECT_FALSE(Shows(table.seats[2].Nickname));
  // The first child of the container is not a spot, so child 3 is spot 2, which the shorter list
  // above has just set free.
  Press(chooser->SpotItemsContainer->Child(3).Child("Frame"));
  EXPECT_THAT(Sent("ReserveSpot"), ElementsAre(ElementsAre("2")));

  // A count beyond the limit is cut to kMaxSeats; the one extra child is the first one.
  Receive("ChooseSpotStart", {1'000'000});
  EXPECT_EQ(chooser->SpotItemsContainer->ChildCount(), 1 + kMaxSeats);

  DealTable(*this, table);
  EXPECT_FALSE(chooser);
  EXPECT_FALSE(Scene().WaitingPanel);
  EXPECT_TRUE(Sent("CheckIfImLate").empty());
  Receive("ChooseSpotStart", {2});
}

}  // namespace
}  // namespace kib
