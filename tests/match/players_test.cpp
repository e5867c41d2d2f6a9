/*
 * Follows what a table shows about its players: points and coins after a win, chat, names, a kick
 * and the arrows that point at cards. The fixture deals a plain table, and each test then sends
 * messages or calls the scene and reads labels, nodes or played sounds. Several checks are about
 * time, with one look just before a change is due and one after it.
 */
#include "engine/ui/label.hpp"
#include "net/scene_index.hpp"
#include "table/game_arrow_indicator.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

class Players : public TableTest {
 protected:
  void SetUp() override { DealTable(*this); }

  static std::string Notice() { return Scene().MyWinResults->Child(0).Get<Label>().PlainText(); }
};

// All zeros show nothing, and -1 in place of the points means that the team is still playing. The
// 12 points return with the next message although it brings only the 5 for finishing first. The
// panel is still there four seconds after the last message and gone after five.
TEST_F(Players, TheResultNoticeRemembersThePointsAndHidesItself) {
  Receive("MyWinResults", {0, 0, 0});
  EXPECT_FALSE(Scene().MyWinResults->IsActive());
  Receive("MyWinResults", {-1, 3, 0});
  EXPECT_THAT(Notice(), testing::EndsWith("TEAM.\n+3 COINS"));
  Receive("MyWinResults", {12, 0, 0});
  Run(4);
  Receive("MyWinResults", {0, 0, 5});
  EXPECT_EQ(Notice(), "+12 POINTS\n+5 POINTS ( FIRST TO FINISH )");
  Run(4);
  EXPECT_TRUE(Scene().MyWinResults->IsActive());
  Run(1);
  EXPECT_FALSE(Scene().MyWinResults->IsActive());
}

// The second value is the gain and the third the total: 36 and 106 read "106 POINTS +36". A gain
// of -1 shows the waiting text instead. Only the win of seat 0 starts the uncovering.
TEST_F(Players, AWinShowsOnTheBarAndMyOwnUncoversTheHands) {
  Receive("PlayerWon", {1, -1, 12});
  EXPECT_EQ(Bar(1).Points->PlainText(), "WAITING FOR TEAM");
  EXPECT_FALSE(Scene().IWonRound);
  Receive("PlayerWon", {0, 36, 106});
  EXPECT_EQ(Bar(0).Points->PlainText(), "106 POINTS +36");
  EXPECT_TRUE(GameScene::HasStartedWatching);
}

TEST_F(Players, MyWinShowsThePointsOfTheCardsLeftFadesThemAfterFiveSecondsAndTakesThemAway) {
  // Nodes already marked for removal are left out, as they can still hang on their card for a
  // while.
  const auto bubbles = [] {
    std::vector<Node*> found;
    for (const Ref<QXCard>& card : Scene().allCards.Values()) {
      for (Node* child : card->GetNode().Children()) {
        if (child->Name() == "CardReward" && !child->IsDoomed()) found.push_back(child);
      }
    }
    return found;
  };
  Receive("PlayerWon", {0, 36, 106});
  // The number of frames grows with the number of cards, so bubbles that do not all appear in the
  // same frame are still counted.
  RunFrames(static_cast<int>(Scene().allCards.Values().size()) + 2);
  const std::size_t shown = bubbles().size();
  ASSERT_GT(shown, 0U);
  // The other hands are drawn smaller; their values are not.
  for (const Node* bubble : bubbles()) {
    EXPECT_NEAR(bubble->CanvasScale().x, bubbles().front()->CanvasScale().x, 0.01f) << bubble->Parent().Name();
  }

  Run(4.9);
  EXPECT_EQ(bubbles().front()->Get<Fade>().Alpha, 1);
  while (bubbles().front()->Get<Fade>().Alpha == 1) RunFrames(1);
  // Caught at its first step, the fade has gone from 1 to 0.95.
  EXPECT_FLOAT_EQ(bubbles().front()->Get<Fade>().Alpha, 0.95f);
  Run(2);
  RunFrames(1);
  EXPECT_EQ(bubbles().front()->Get<Fade>().Alpha, 0);
  EXPECT_LT(bubbles().size(), shown);
  // Once faded, the bubbles go little by little; as many frames as there were bubbles must be
  // enough for all of them.
  RunFrames(static_cast<int>(shown));
  EXPECT_THAT(bubbles(), testing::IsEmpty());
}

// Slot -1 has no seat, and 77 is the muted player. The same chat from 78 and a rename of seat 2 do
// show, so the silence before is not just a table that ignores everything.
TEST_F(Players, MessagesAboutEmptySeatsAndMutedPlayersChangeNothing) {
  Connection::MyAccount->MutePlayer(77, true);
  // Drops the sounds of the deal, so that anything played later comes from these messages.
  platform.fakeAudio.played.clear();
  for (const char* command : {"GameChat", "CustomChat", "Reaction", "PlayerRejoined", "RenamePlayer"}) {
    Receive(command, {-1, "Zed"});
  }
  Receive("GameChat", {1, "Zed", "", 77});
  Receive("CustomChat", {1, "Zed", 77});
  Run(1);
  EXPECT_FALSE(Shows("Zed"));
  EXPECT_THAT(platform.fakeAudio.played, testing::IsEmpty());

  Receive("GameChat", {1, "Well played", "", 78});
  RunUntilShown("Well played");
  Receive("RenamePlayer", {2, "Zed"});
  RunUntilShown("Zed");
}

// Closing the kick's window sends the same LeaveGame as leaving by choice, and the reset scene
// must follow within four seconds.
TEST_F(Players, AKickLeadsToTheOrdinaryLeave) {
  Receive("GotKicked");
  Press("OK");
  EXPECT_THAT(Sent("LeaveGame"), testing::ElementsAre(Lines{"0"}));
  RunUntilScene(SceneIndex::kReset, 4);
}

// Showing and deleting are both done twice: the second showing must add no arrow, and the second
// deletion must do no harm. The arrow itself is gone one frame later.
TEST_F(Players, ACardGetsOneArrow) {
  QXCard& card = Card("Red 2");
  for (int twice = 0; twice < 2; ++twice) Scene().ShowArrowIndicatorForCard(card);
  ASSERT_EQ(Scene().ArrowIndicators.size(), 1u);
  const auto arrow = Scene().ArrowIndicators.front();
  for (int twice = 0; twice < 2; ++twice) Scene().DeleteArrowIndicatorForObject(card.GetNode());
  RunFrames(1);
  EXPECT_FALSE(arrow);
}

TEST_F(Players, AnArrowStandsUprightAboveACardHoweverItLiesOnTheTable) {
  QXCard& card = TopCard();
  for (const float angle : {0.0f, 35.0f, 180.0f, -120.0f}) {
    card.GetNode().SetAngle(angle);
    Scene().ShowArrowIndicatorForCard(card);
    RunFrames(3);
    const Node& arrow = Scene().ArrowIndicators.front()->GetNode();
    // Measured on the canvas and not within the card, because a turned card would turn its own
    // "above" along with it.
    const Vec2 above = arrow.CanvasPosition() - card.GetNode().CanvasPosition();
    EXPECT_GT(above.y, 100) << angle;
    EXPECT_LT(std::abs(above.x), 10) << angle;
    EXPECT_NEAR(arrow.ToCanvas().xAxis.y, 0, 1e-3) << angle;
    // A level x axis alone would also fit an arrow standing on its head; pointing to the right
    // rules that out, which matters for the card at 180 degrees.
    EXPECT_GT(arrow.ToCanvas().xAxis.x, 0) << angle;
    Scene().DeleteArrowIndicatorForObject(card.GetNode());
    RunFrames(1);
  }
}

}  // namespace
}  // namespace kib
