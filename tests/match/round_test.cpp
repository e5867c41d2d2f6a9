/*
 * Checks how a round is laid out on the table: who sits where, which cards are covered, and what a
 * restore does to a table that is already there. DealTable sets a table up from a few options, and
 * TestTable builds the host's messages for it. A restore may come at any moment, so several tests
 * send one into a live or half-finished table and count the objects afterwards. The Seating tests
 * then measure the layout itself for each number of seats.
 */
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/windows/message_box.hpp"
#include "table/card_face.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

using testing::SizeIs;

using Round = TableTest;

TEST_F(Round, SeatsThePlayerAtTheBottomAndCoversTheOthers) {
  // Seats are placed relative to the player's own: from slot 2, slot 3 sits on the left, slot 0
  // opposite and slot 1 on the right.
  DealTable(*this, {.mySlot = 2});
  EXPECT_EQ(Connection::MySessionSlot, 2);
  EXPECT_TRUE(Hand(2).IsMine);
  EXPECT_TRUE(Hand(3).IsLeft);
  EXPECT_TRUE(Hand(0).IsUp && Bar(0).isUp);
  EXPECT_TRUE(Hand(1).IsRight);
  for (int slot = 0; slot < 4; ++slot) {
    ASSERT_EQ(Hand(slot).CardCount(), 6);
    EXPECT_EQ(IsCovered(*Hand(slot).Cards[0]), slot != 2);
  }
  EXPECT_EQ(TopCard().UID, "Blue 7");
}

TEST_F(Round, SurvivesGapsUnknownSkinsAndAHugeCardCount) {
  // The host's numbers are not taken as they come: two billion cards are asked for, and a hand of
  // six is expected.
  TestTable table({.seats = 3, .rules = {{"CardCount", "2000000000"}}});
  // Slots may have gaps, so three seats can reach slot 5. The seat in slot 2000000000 gets no
  // hand, which leaves two card holders, for slots 0 and 5.
  table.seats[1].Slot = 5;
  table.seats[1].PlayerBarSkin = 999;
  table.seats[2].Slot = 2000000000;
  DealTable(*this, table);
  EXPECT_TRUE(Bar(5).IsActive());
  EXPECT_EQ(Hand(5).CardCount(), 6);
  EXPECT_THAT(Stage::FindAll<QXCardHolder>(), SizeIs(2));
}

TEST_F(Round, ANewRoundForgetsThatTheLastMatchWasFinished) {
  OpenMatchScene(*this);
  // Left over from an earlier match. If starting a round did not clear it, leaving would not warn
  // that the match is still going on.
  Connection::MyWinSession.Finished = true;
  Receive(TestTable().PreparedAndStarted());
  Scene().LeaveClicked();
  RunUntilShown("The match is not over yet");
}

TEST_F(Round, ARestoreReplacesALiveTableAndASetUpUnderWay) {
  const TestTable table = DealTable(*this);
  Receive(table.PreparedAndStarted());
  // Stops partway through the set-up, so that the restore has to replace both the old table and
  // the new one being built.
  Run(1.25);
  Receive(table.RestoreGameConnection(2, 9));
  Run(4);
  EXPECT_THAT(Stage::FindAll<QXCardHolder>(), SizeIs(4));
  EXPECT_THAT(Stage::FindAll<QXPlayerBar>(), SizeIs(4));
  // Four hands of six and the top card of the pile make 25. A larger number would mean that cards
  // of the old table were left behind.
  EXPECT_THAT(Stage::FindAll<QXCard>(), SizeIs(4 * 6 + 1));
  EXPECT_TRUE(IsCovered(*Hand(1).Cards[0]));
  EXPECT_EQ(Bar(2).TimeMax, 9);
}

TEST_F(Round, ARestoreShowsAWildCardsColourAndWhoseTurnItIs) {
  OpenMatchScene(*this);
  TestTable table({.topCard = "Red Wild"});
  Receive(table.RestoreGameConnection(2, 9));
  // The turn is sent after the restored table is complete, because the glow takes its size from
  // the bar of slot 3.
  RunUntil([] { return GameScene::MatchInitialized; });
  Receive(table.NextTurn(3));
  Run(1);
  EXPECT_EQ(TopCard().cardContent->Get<CardFace>().Field->GetColor(), Scene().NormalCardColor[0]);
  // The glow is 0.05 larger than the bar it surrounds.
  EXPECT_FLOAT_EQ(Scene().ActualPlayerGlowing->GetNode().Scale().x, Bar(3).GetNode().Scale().x + 0.05f);
}

TEST_F(Round, ASpectatorSeesTheSideInPlayAndMayUncoverTheHands) {
  // Slot -1 stands for a spectator. With the Flip rule the pile shows side 0, which is in play,
  // while covered hands show side 1.
  DealTable(*this, {.mySlot = -1, .rules = {{"Flip", "1"}}});
  EXPECT_EQ(TopCard().actualContent, 0);
  EXPECT_EQ(Hand(0).Cards[0]->actualContent, 1);
  Press("Yes");
  EXPECT_EQ(Hand(0).Cards[0]->actualContent, 0);
}

TEST_F(Round, ASpectatorWhoRejoinsIsAskedAboutUncoveringOnlyOnce) {
  const TestTable table = DealTable(*this, {.mySlot = -1});
  for (int rejoin = 0; rejoin < 3; ++rejoin) {
    Receive(table.RestoreGameConnection(2, 9));
    Run(1);
  }
  // The count is of boxes that are there together: three restores in a row must not stack three
  // questions.
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
  Press("Yes");
  Run(1);
  Receive(table.RestoreGameConnection(2, 9));
  Run(1);
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
}

TEST_F(Round, ARestoreOfAnotherGameThanTheWatchedOneLeaves) {
  GameScene::IsWatching = true;
  // Differs from the table that the restore describes. Nothing of that table may be applied, so
  // the list of sessions stays empty.
  GameScene::WatchingGameUID = "Another table";
  OpenMatchScene(*this);
  Receive(TestTable({.mySlot = -1}).RestoreGameConnection(0, 5));
  EXPECT_THAT(Connection::PlayerSessions, SizeIs(0));
  RunUntilScene(SceneIndex::kReset);
}

TEST_F(Round, ARefusedRestoreGivesItsReasonAndThenLeaves) {
  OpenMatchScene(*this);
  Receive("RestoreGameConnection", {0, "GameOver"});
  RunUntilShown("GameOver");
  Press("OK");
  RunUntilScene(SceneIndex::kReset);
}

// Runs with each number of seats as its parameter and collects the areas on the canvas that must
// stay clear of each other.
class Seating : public TableTest, public testing::WithParamInterface<int> {
 protected:
  struct Area {
    std::string name;
    Rect bounds;
  };

  /// The bounds of a turned card are larger than the card, hence the allowance.
  static std::vector<Area> Areas() {
    constexpr float kAllowance = 14;
    std::vector<Area> areas;
    const auto add = [&](std::string name, const Node& node) {
      // A negative growth shrinks the area on every side.
      areas.push_back({std::move(name), node.CanvasBounds().Grown(-kAllowance)});
    };
    for (int slot = 0; slot < GetParam(); ++slot) {
      add(fmt::format("bar {}", slot), Bar(slot).GetNode());
      // Each card of a hand gets the same name as the others, which later exempts them from being
      // compared with one another.
      for (const auto& card : Hand(slot).Cards) add(fmt::format("hand {}", slot), card->GetNode());
    }
    add("pile", Scene().CardPileObject->GetNode());
    for (const char* name :
         {"VokButton", "SkipTurnButton", "TryLuckButton", "MenuButton", "ReactionsButton", "QuickChatButton"}) {
      add(name, Stage::Get(name));
    }
    return areas;
  }
};

TEST_P(Seating, NothingHidesAnythingElse) {
  TableOptions options{.seats = GetParam()};
  for (int extra = 0; extra < 6; ++extra) options.hand.push_back(fmt::format("Green {}", extra));
  TestTable table = DealTable(*this, options);
  Receive(table.NextTurn(0, true));
  // The pile has two places to choose from, and each has to keep clear of hands, bars and buttons.
  for (const int pileRight : {0, 1}) {
    Settings().SetInt("CardPileRight", pileRight);
    Scene().SettingsChanged();
    Run(0.5);
    const std::vector<Area> areas = Areas();
    for (const Area& one : areas) {
      for (const Area& other : areas) {
        // The strict comparison of names takes each pair once and passes over equal names, so the
        // cards of one hand may overlap.
        EXPECT_FALSE(one.name < other.name && one.bounds.Overlaps(other.bounds)) << one.name << " meets " << other.name;
      }
    }
  }
}

TEST_P(Seating, TheOtherHandsAreSmallerThanMineAndShowMostOfEachCardOnScreen) {
  TableOptions options{.seats = GetParam()};
  for (int extra = 0; extra < 6; ++extra) options.hand.push_back(fmt::format("Green {}", extra));
  DealTable(*this, options);
  // Taken before the screen changes; the other hands are held against this one value on both
  // screens.
  const float mine = Hand(0).Cards.front()->GetNode().CanvasScale().x;
  // One screen of 16:9 and a longer one of 20:9.
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    client.stage.SetScreenSize(screen);
    Run(0.5);
    // The canvas is centred on the origin, so the visible part is a rectangle around it.
    const Rect visible = Rect::Around({}, Stage::CanvasSize());
    for (int slot = 1; slot < GetParam(); ++slot) {
      for (const auto& card : Hand(slot).Cards) {
        const Node& node = card->GetNode();
        const Rect bounds = node.CanvasBounds();
        const Rect shown = bounds.Intersection(visible);
        // The part of the card's area that is on screen. A card that lies wholly outside counts as
        // 0 instead of going through the product of its sides.
        const float share = shown.IsEmpty() ? 0 : shown.width * shown.height / (bounds.width * bounds.height);
        EXPECT_GE(share, 0.5f) << "slot " << slot << " at " << screen.x << " x " << screen.y;
        EXPECT_LT(node.CanvasScale().x, 0.7f * mine) << "slot " << slot;
      }
    }
  }
  client.stage.SetScreenSize({1280, 720});
}

// The end of the range is not included, hence the + 1. With a single seat there is no other hand
// for the second test to measure.
INSTANTIATE_TEST_SUITE_P(AllSeatCounts, Seating, testing::Range(1, kMaxSeats + 1));

}  // namespace
}  // namespace kib
