/*
 * Deals a table, feeds it the server's messages through Receive, acts through Press or by calling
 * the scene, and then checks what went out or how the scene is laid out. Sent keeps what a test
 * has sent so far, so its sizes are totals and its last entry is the newest answer. Time moves
 * only through Run, RunFrames and the RunUntil helpers, so a check that follows a slide or a
 * hiding window first lets some of it pass. The layout tests repeat their checks for two screen
 * sizes and for both sides of the card pile.
 */
#include <functional>

#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "match/dialog_select_color.hpp"
#include "match/qx_color_chooser.hpp"
#include "match/turn_buttons.hpp"
#include "model/winners_session.hpp"
#include "platform/platform.hpp"
#include "services/phone_form.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/match/table_test.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Actions = TableTest;

// Compares canvas rectangles, so nodes count as overlapping as soon as their bounds do. Each
// played card is tested by itself, and the card pile's own node joins the list last. The list is a
// local copy, so adding to it leaves the scene's children alone.
bool CoversAPile(const Node& node) {
  std::vector<Node*> piles = GameScene::instance->PlacedCardsTransform->Children();
  piles.push_back(&GameScene::instance->CardPileObject->GetNode());
  return std::ranges::any_of(piles,
                             [&](const Node* pile) { return node.CanvasBounds().Overlaps(pile->CanvasBounds()); });
}

// The same skip button is pressed before and after the own draw: the first press must send
// nothing, the second exactly one DontWanna.
TEST_F(Actions, TheTurnButtonsTellTheServerAndPassingNeedsADrawFirst) {
  TestTable table = DealTable(*this);
  Receive(table.NextTurn(0, true));
  Press(Scene().SkipTurnButton->GetNode());
  EXPECT_THAT(Sent("DontWanna"), IsEmpty());

  // Luck has to be tried before the draw arrives, because the own draw takes that button away, as
  // the check further down shows.
  Press("TryLuckButton");
  Receive("PlayerDrew", {0, PackCards({"Wild"}), 0});
  Press("VokButton");
  Press("SkipTurnButton");
  EXPECT_FALSE(CanPress("TryLuckButton"));
  // One DontWanna in all also means that the early press was dropped and not kept for sending
  // after the draw.
  for (const char* command : {"TryLuck", "Vok", "DontWanna"}) EXPECT_EQ(Sent(command).size(), 1) << command;
}

// Each way of losing the buttons starts from a fresh turn for seat 0, and the buttons are first
// seen to be there. Without that, the later checks could pass on buttons that were already gone.
TEST_F(Actions, TheTurnButtonsLeaveWithTheTurnWithMyWinAndWithTheRound) {
  TestTable table = DealTable(*this);
  // True if any of the three can be pressed, so a false answer means that none is left. Half a
  // second runs before the look.
  const auto offered = [this] {
    Run(0.5);
    return CanPress("VokButton") || CanPress("SkipTurnButton") || CanPress("TryLuckButton");
  };
  Receive(table.NextTurn(0, true));
  EXPECT_TRUE(offered());
  Receive(table.NextTurn(1, true));
  EXPECT_FALSE(offered()) << "the next player's turn";

  Receive(table.NextTurn(0, true));
  ASSERT_TRUE(offered());
  Receive("PlayerWon", {0, 36, 106});
  EXPECT_FALSE(offered()) << "my win";

  Receive(table.NextTurn(0, true));
  ASSERT_TRUE(offered());
  Receive("RoundEnd", {WinnersSession{true, {1}}.Serialize(), table.SeatList()});
  // The round's end leads on to the results scene. Only one frame runs here, and the match scene
  // is checked to be still the current one, so the half second inside offered would be too long.
  RunFrames(1);
  ASSERT_EQ(GameScene::instance, &Scene());
  EXPECT_FALSE(Scene().TurnButtons->turnsVisible || Scene().TryLuckButton->IsActive()) << "the round's end";
}

// The layout mirrors with the CardPileRight setting, so both sides are measured on a 16:9 and on a
// wider screen. SettingsChanged makes the scene take up the new side, and a second runs before
// anything is measured.
TEST_F(Actions, TheTurnButtonsStandAtTheTableEndAwayFromThePileAndTheColoursCoverNeitherPile) {
  TestTable table = DealTable(*this, {.seats = 3});
  // Played cards lying each its own way, so that the discard pile reaches out as far as it may.
  for (const int slot : {1, 2, 1, 2, 1}) Receive(table.Place(slot, table.seats[slot].Cards[0]->UID));
  Receive(table.NextTurn(0, true));
  TurnButtons& panel = *Scene().TurnButtons;
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    client.stage.SetScreenSize(screen);
    for (const int pileRight : {0, 1}) {
      const std::string where = fmt::format("{} wide, the pile on the {}", screen.x, pileRight ? "right" : "left");
      Settings().SetInt("CardPileRight", pileRight);
      Scene().SettingsChanged();
      Run(1);
      // The side on which the buttons belong: -1 is left, for a pile on the right, and 1 is right,
      // for a pile on the left. Multiplying an x by it lets one comparison serve both.
      const float end = pileRight == 1 ? -1 : 1;
      // The background is drawn behind all: the cloth with the playing field on it.
      const Rect field = Scene().mainCanvas->Child(0).Child(0).CanvasBounds();
      for (const Node* button : {&Scene().VokButton->GetNode(), &Scene().SkipTurnButton->GetNode()}) {
        const Rect bounds = button->CanvasBounds();
        EXPECT_FALSE(CoversAPile(*button)) << where;
        EXPECT_TRUE(bounds.x >= field.x && bounds.Max().x <= field.Max().x) << where;
        // The centre must lie more than a quarter of the field's width out from the middle. In a
        // field 1000 wide around 0 with the pile on the right, a button at -300 gives 300, which
        // is more than 250.
        EXPECT_GT(bounds.Center().x * end, field.Center().x * end + field.width / 4) << where;
      }

      // The request swaps the groups: the colours slide in and the turn buttons move aside. Both
      // offsets change their sign with the pile's side, so a group that ignored the setting would
      // fail in one of the two passes.
      Receive("ColorRequest");
      Run(1);
      for (const Ref<QXButton>& color : panel.ColorButtons) EXPECT_FALSE(CoversAPile(color->GetNode())) << where;
      // The slides keep their lengths, and run towards the table's middle.
      EXPECT_EQ(panel.colorsGroup->GetNode().LocalPosition(), Vec2(end * TurnButtons::kColorsShown.x, 0)) << where;
      EXPECT_EQ(panel.turnGroup->GetNode().LocalPosition(), Vec2(end * TurnButtons::kTurnsAside.x, 0)) << where;
      // The next pass measures the turn buttons in their place, so a new turn has to put the
      // colours away and bring them back.
      Receive(table.NextTurn(0, true));
      Run(1);
    }
  }
  client.stage.SetScreenSize({1280, 720});
}

// All three messages use the same panel with different texts. Two screens, two pile sides and
// three messages make twelve showings, each checked against the piles and against every card of
// the own hand.
TEST_F(Actions, TheResultNoticeCoversNeitherPileNorTheOwnHand) {
  TestTable table = DealTable(*this, {.seats = 8});
  for (const int slot : {1, 2, 3}) Receive(table.Place(slot, table.seats[slot].Cards[0]->UID));
  Receive(table.NextTurn(0, true));
  const RJMMessage notices[] = {
      RJMMessage::Create("PaidForGame"),
      RJMMessage::Create("MyWinResults", {36, 3, 12}),
      RJMMessage::Create("TimeExpiredPunishment", {2}),
  };
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    client.stage.SetScreenSize(screen);
    for (const int pileRight : {0, 1}) {
      Settings().SetInt("CardPileRight", pileRight);
      Scene().SettingsChanged();
      for (const RJMMessage& notice : notices) {
        Receive(notice);
        Run(0.5);
        const Node& panel = *Scene().MyWinResults;
        const std::string where = fmt::format("{}, {} wide, pile right {}", notice.Command(), screen.x, pileRight);
        // Stops the test if the panel is hidden, since bounds that nobody sees would tell nothing
        // about what the notice covers.
        ASSERT_TRUE(panel.IsActiveInScene()) << where;
        EXPECT_FALSE(CoversAPile(panel)) << where;
        for (const Ref<QXCard>& card : Hand(0).Cards) {
          EXPECT_FALSE(panel.CanvasBounds().Overlaps(card->GetNode().CanvasBounds())) << where;
        }
      }
    }
  }
  client.stage.SetScreenSize({1280, 720});
}

// Another seat's draw must leave the offer standing; the own draw and the own play must each end
// it. Each move gets a new turn, which brings the button back.
TEST_F(Actions, LuckIsOfferedOnlyUntilTheOwnDrawOrPlay) {
  TestTable table = DealTable(*this);
  const std::function<void()> moves[] = {
      [&] { Receive("PlayerDrew", {0, PackCards({"Wild"}), 0}); },
      [&] {
        // The card is first laid on this side, and the message then confirms the play, which is
        // the order of a real move.
        Card("Red 2").Place();
        Receive(table.Place(0, "Red 2"));
      },
  };
  for (const std::function<void()>& move : moves) {
    Receive(table.NextTurn(0, true));
    Receive("PlayerDrew", {1, PackCards({"Green 1"}), 0});
    EXPECT_TRUE(CanPress("TryLuckButton"));
    move();
    EXPECT_FALSE(CanPress("TryLuckButton"));
  }
}

// All four colours run through one dealt table, so each request after the first also shows that
// the colours come back once they have been put away.
TEST_F(Actions, EachColourButtonSendsItsWordAndPutsTheColoursAway) {
  DealTable(*this);
  for (const std::string color : {"Red", "Green", "Blue", "Yellow"}) {
    Receive("ColorRequest");
    Run(0.5);
    EXPECT_EQ(Scene().TurnButtons->turnGroup->GetNode().LocalPosition(), TurnButtons::kTurnsAside);
    Press("Colors/" + color);
    Run(0.5);
    // Only the last entry belongs to this pass: by the fourth colour the list holds four.
    EXPECT_EQ(Sent("ColorChoose").back(), Lines{color});
    EXPECT_FALSE(CanPress("Colors/" + color));
  }
}

TEST_F(Actions, TheCallReminderRestartsAndEndsWithoutCalling) {
  DealTable(*this);
  Scene().StartKibHelperHand();
  Run(1.2);
  EXPECT_FLOAT_EQ(Scene().KibHandHelper->GetNode().LocalPosition().y, -53.1f);
  Scene().StartKibHelperHand();
  EXPECT_FALSE(Scene().KibHandHelper->IsActive());
  Run(3.5);
  EXPECT_TRUE(Scene().KibHandHelper->IsActive());
  Run(0.7);
  EXPECT_FALSE(Scene().KibHandHelper->IsActive() || Scene().TurnButtonCourtains->IsActive());
  EXPECT_THAT(Sent("Vok"), IsEmpty());
}

// Blue 5 is hovered while PhoneForm still holds and must not be sent. Red 2 comes twice afterwards
// and is reported once. Matching the whole list checks both rules together.
TEST_F(Actions, AHoveredCardIsReportedOnceAndNeverInThePhoneForm) {
  DealTable(*this);
  Scene().LocalPlayerHoverChanged("Blue 5");
  PhoneForm = false;
  Scene().LocalPlayerHoverChanged("Red 2");
  Scene().LocalPlayerHoverChanged("Red 2");
  EXPECT_THAT(Sent("CardHovered"), ElementsAre(Lines{"Red 2"}));
}

// A player and a watcher get different questions, and only Yes sends the command. The watcher's
// case is made by setting the flag on the same table, so no second match is needed.
TEST_F(Actions, LeavingAsksFirstAndWarnsOnlyAPlayerOfARunningMatch) {
  DealTable(*this);
  Scene().LeaveClicked();
  RunUntilShown(Translator::Get("ABANDON_GAME_QUESTION"));
  Press("No");
  Run(1);
  EXPECT_THAT(Sent("LeaveGame"), IsEmpty());

  GameScene::IsWatching = true;
  Scene().LeaveClicked();
  RunUntilShown(Translator::Get("ABANDON_GAME_QUESTION_OK"));
  Press("Yes");
  EXPECT_THAT(Sent("LeaveGame"), ElementsAre(Lines{"0"}));
}

// Even passes show the dialog and odd ones the chooser, so each window opens twice and must answer
// the second time as well.
TEST_F(Actions, TheColourWindowsAnswerAndHideAndCanOpenAgain) {
  DealTable(*this);
  auto& chooser = ResourceCache::Create<QXColorChooser>("QXColorChooser", MainCanvas());
  auto& dialog = ResourceCache::Create<DialogSelectColor>("DialogSelectColor", MainCanvas());
  // Both windows are pressed by the same path, so the chooser must be out of the way while the
  // dialog is shown first.
  chooser.SetActive(false);
  for (int showing = 0; showing < 4; ++showing) {
    showing % 2 ? chooser.Open() : dialog.ShowAnim();
    Run(0.5);
    Press("Colors/Blue");
    Run(1);
    EXPECT_FALSE(chooser.IsActive() || dialog.IsActive());
  }
  EXPECT_EQ(Sent("ColorChoose"), std::vector(4, Lines{"Blue"}));
}

}  // namespace
}  // namespace kib
