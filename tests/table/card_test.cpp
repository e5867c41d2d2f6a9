/*
 * Exercises cards in a running match: playing by tap or drag, the fan of a hand, covering and
 * flipping, bombs, the pile and the marks on the table. Most tests deal a table, act through the
 * pointer or through a server message fed to Receive, run some frames, and then look at the card's
 * state and at the requests collected by Sent. Cards are looked up by UID through the current
 * GameScene. Refs are held where a test needs to see whether an object was destroyed.
 */
#include "base/math.hpp"
#include "engine/scene/layering.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "table/card_face.hpp"
#include "table/cards_reattacher.hpp"
#include "table/dir_indicator.hpp"
#include "table/direction_arrow.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "table/point_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum QXCardState;

// The lookups dereference GameScene::instance, so a test has to deal a table or open the match
// scene before it uses them.
class Cards : public ClientTest {
 protected:
  static GameScene& Scene() { return *GameScene::instance; }
  static QXCard& Card(std::string_view uid) { return *Ref(Scene().GetCard(uid)); }
  static QXCardHolder& Hand(int slot = 0) { return *GameScene::HolderAt(slot); }
  static Vec2 TableMiddle() { return Scene().PlacedCardsTransform->CanvasPosition(); }

  // A point off the card's centre, given in the card's own space, so it follows the card's place,
  // turn and scale on the canvas.
  void PointAt(std::string_view uid) { MoveTo(Card(uid).GetNode().ToCanvas().Apply({-70, 130})); }
  // Leaves the button down; the caller ends the drag with Release.
  void PickUp(std::string_view uid) {
    PointAt(uid);
    Hold();
  }
  void Tap(std::string_view uid) {
    PickUp(uid);
    Release();
  }
};

TEST_F(Cards, APressPlaysAnOwnCardAndARefusalReturnsIt) {
  Settings().SetInt("DragEnabled", 0);
  DealTable(*this);
  QXCard& card = Card("Blue 5");
  PointAt("Blue 5");
  Run(0.5);
  EXPECT_NEAR(card.GetNode().LocalPosition().y, 50, 1);

  Tap("Blue 5");
  Run(1.5);
  EXPECT_EQ(card.GetNode().LocalPosition(), card.normalPosition);
  // The card has left the hand without an answer from the server. The second tap must add no
  // request, so the list below holds one entry for two taps.
  EXPECT_EQ(Hand().CardCount(), 5);
  Tap("Blue 5");
  EXPECT_THAT(Sent("PlaceCard"), ElementsAre(Lines{"Blue 5"}));

  // Stands for the refusal: the card rejoins the hand and travels back to its place in the fan.
  card.BackToHolder();
  Run(1);
  EXPECT_EQ(Hand().CardCount(), 6);
  EXPECT_LT(Distance(card.GetNode().LocalPosition(), card.holderPosition), 1);
}

TEST_F(Cards, PressesAreIgnoredWhileBlockedOrReconnectingAndAFastPickIsSentOnce) {
  Settings().SetInt("DragEnabled", 0);
  DealTable(*this);
  Scene().BlockInput(5);
  // Neither this tap nor the one during the reconnect may send anything; both are covered by the
  // empty PlaceCard list below.
  Tap("Red 2");
  Scene().UnblockInput();
  Connection::instance->Reconnecting = true;
  Tap("Red 2");
  Connection::instance->Reconnecting = false;

  // Such a card goes out as FastPickCard instead of PlaceCard, and the second tap on it is
  // dropped.
  Card("Blue 7").FastPickable = true;
  Tap("Blue 7");
  Tap("Blue 7");
  EXPECT_THAT(Sent("PlaceCard"), IsEmpty());
  EXPECT_THAT(Sent("FastPickCard"), ElementsAre(Lines{"Blue 7"}));
}

TEST_F(Cards, ADragPlaysOnlyWhenItEndsOnTheZone) {
  DealTable(*this);
  const int index = Card("Blue 5").GetNode().SiblingIndex();
  // With dragging left on, a press and release on the spot is no play; the PlaceCard list is still
  // empty further down.
  Tap("Blue 5");
  Run(1);
  PickUp("Blue 5");
  EXPECT_TRUE(Shows("Drop here"));
  MoveTo(Vec2{700, -100});
  Release();
  Run(1);
  EXPECT_THAT(Sent("PlaceCard"), IsEmpty());
  // A drag that misses the zone must also put the card back at its old depth among its siblings.
  EXPECT_EQ(Card("Blue 5").GetNode().SiblingIndex(), index);

  PickUp("Blue 5");
  MoveTo(TableMiddle());
  Release();
  EXPECT_THAT(Sent("PlaceCard"), ElementsAre(Lines{"Blue 5"}));
  EXPECT_EQ(Card("Blue 5").actualState, OnTable);
  EXPECT_FALSE(Shows("Drop here"));
}

TEST_F(Cards, ADragEndsWhenTheServerPlacesOrRebuildsTheCard) {
  DealTable(*this);
  PickUp("Blue 5");
  const bool discarded = true;
  // The server's message arrives while the card is still held, so the drag has to end before the
  // button is released.
  Receive("Place", {0, "Blue 5", 0, discarded, 0});
  EXPECT_FALSE(Scene().DragDropIndicator->IsActive());
  Release();
  Run(1);

  PickUp("Red 2");
  MoveTo(TableMiddle());
  ASSERT_TRUE(Scene().DragDropIndicator->IsActive());
  // Drawing a UID that the hand already holds rebuilds the card under the pointer. The release
  // over the table must then play nothing, although the zone was showing.
  Hand().Draw(MakeCard("Red 2"));
  Release();
  EXPECT_FALSE(Scene().DragDropIndicator->IsActive());
  EXPECT_THAT(Sent("PlaceCard"), IsEmpty());
}

// All these UIDs begin with Red, yet the field must not show NormalCardColor[0] until a colour is
// chosen. Choosing Green then gives NormalCardColor[1].
TEST_F(Cards, WildFacesShowOnlyAChosenColour) {
  DealTable(*this,
            {.hand = {"Red Wild", "Red WildDraw4", "Red FlipLightDraw2", "Red FlipDarkDrawColor", "Red WildBomb"}});
  for (const auto& card : Hand().Cards) {
    const Picture& field = *card->cardContent->Get<CardFace>().Field;
    EXPECT_NE(field.GetColor(), Scene().NormalCardColor[0]) << card->UID;
    card->ChangeColor(QXCardColor::Green, false, true);
    EXPECT_EQ(field.GetColor(), Scene().NormalCardColor[1]) << card->UID;
  }
}

TEST_F(Cards, TheFanIsSortedCentredAndFitsItsRoom) {
  DealTable(*this, {.hand = {"WildBomb", "Wild", "Red Reverse#12", "Red Reverse#9", "Blue Skip", "Green 9", "Red 0"}});
  Lines order;
  for (const auto& card : Hand().SortedCards) order.push_back(card->UID);
  // Faces come before colours: Red 0 leads, while the Red Reverses follow Blue Skip. Equal cards
  // go by the number after the #, since as text "#12" would come before "#9".
  EXPECT_THAT(order,
              ElementsAre("Red 0", "Green 9", "Blue Skip", "Red Reverse#9", "Red Reverse#12", "Wild", "WildBomb"));

  for (int more = 0; more < 30; ++more) Hand().Draw(MakeCard(fmt::format("Red 1#{}", more)));
  // Red 0 and WildBomb stay at the ends of the 37 cards, so their centres span -reach to reach.
  // Half a card sticks out on either side, which makes the fan 2 * reach + kSize.x wide.
  const float reach = Card("WildBomb").holderPosition.x;
  EXPECT_FLOAT_EQ(Card("Red 0").holderPosition.x, -reach);
  EXPECT_LT(2 * reach + QXCard::kSize.x, Hand().rect->Size().x);
  EXPECT_FLOAT_EQ(Card("WildBomb").holderRotation, -10);
}

// A card that crept on by fractions of a pixel would have its part of the table drawn again every frame.
TEST_F(Cards, CardsAndThePileComeToRestSoonAfterTheyMove) {
  DealTable(*this);
  Run(3);
  QXCardPile& pile = *Scene().CardPileObject;
  // One snapshot of everything that may creep. The pile's scale is packed into a Vec2 so that a
  // single comparison covers it too.
  const auto places = [&] {
    std::vector<Vec2> all{{pile.GetNode().Scale().x, 0}};
    for (int slot = 0; slot < 4; ++slot) {
      for (const auto& card : Hand(slot).Cards) all.push_back(card->GetNode().LocalPosition());
    }
    return all;
  };
  for (int more = 0; more < 8; ++more) Hand().Draw(MakeCard(fmt::format("Red 1#{}", more)));
  Press(pile.GetNode());
  int frames = 0;
  for (auto last = places(); frames < 300; ++frames) {
    RunFrames(1);
    // exchange stores the new snapshot and returns the old one, while the comparison reads last by
    // reference after that. It therefore sets the previous frame against this one, and the first
    // frame without an exact difference ends the loop.
    if (std::exchange(last, places()) == last) break;
  }
  EXPECT_LT(frames, 60);
  // Standing still is not enough: the cards must have stopped at their places, not short of them.
  for (const auto& card : Hand().Cards) {
    EXPECT_LT(Distance(card->GetNode().LocalPosition(), card->holderPosition), 1e-3f) << card->UID;
  }
  EXPECT_NEAR(pile.GetNode().Scale().x, QXCardPile::kRestScale, 1e-5f);
}

TEST_F(Cards, CoveringFollowsTheLobbyAndSurvivesMissingRules) {
  DealTable(*this);
  // Slot 0 is the own hand and slot 2 the partner's in team play. Without rules, slot 1 is
  // covered. With Flip it lies open on side 1. A partner's hand is open on side 0 even with Flip,
  // while slot 1 stays covered in team play.
  const struct {
    PropertyMap rules;
    int slot;
    bool covered;
    int side;
  } cases[] = {
      {{}, 1, true, 0},
      {{}, 0, false, 0},
      {{{"Flip", "1"}}, 1, false, 1},
      {{{"TeamPlay", "1"}}, 1, true, 0},
      {{{"TeamPlay", "1"}}, 2, false, 0},
      {{{"Flip", "1"}, {"TeamPlay", "1"}}, 2, false, 0},
  };
  for (const auto& [rules, slot, covered, side] : cases) {
    Connection::MyLobby->Properties = rules;
    Hand(slot).RefreshCoveringProperties(0, true);
    EXPECT_EQ(std::pair(Hand(slot).coverCards, Hand(slot).sideToShow), std::pair(covered, side)) << slot;
  }
}

TEST_F(Cards, AHandTurnsOverAndReportsItHalfway) {
  DealTable(*this, {.rules = {{"Flip", "1"}}});
  int calls = 0;
  Hand().FlipCards(1, true, [&] { ++calls; });
  // The content still shows side 0 at 0.25 s and side 1 by 0.4 s, so it is swapped during the
  // turn. By 0.7 s the card faces forward again and the callback has run once.
  Run(0.25);
  EXPECT_EQ(Card("Red 2").actualContent, 0);
  Run(0.15);
  EXPECT_EQ(Card("Red 2").actualContent, 1);
  Run(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Card("Red 2").GetNode().Rotation().y, 0);
}

TEST_F(Cards, ACardAdoptedFromTheTableStaysAndIsPlayable) {
  DealTable(*this);
  // Taken while Red 2 is still in the hand, so that the list asks for it again later.
  const auto cards = Hand().GetCardList();
  const Ref card = Card("Red 2");
  card->Place();
  // The card is now on its way to being destroyed. Taking over the list must call that off and
  // reuse this very object, or the Ref would be empty at the end.
  card->FadeOutDestroy(0);
  RunFrames(3);
  Hand().SetFromIfNessessary(cards, false, 0);
  Hand().ResizeCards();
  Run(3);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->actualState, InHolder);
  EXPECT_LT(Distance(card->GetNode().LocalPosition(), card->holderPosition), 1);
}

TEST_F(Cards, ABombTicksOnThroughARebuildAndLeavesTheCardAtItsHandsScale) {
  // At eight seats the hand's cards rest at a scale of 0.7, which tells a card that returned to
  // its hand's scale from one reset to 1.
  DealTable(*this, {.seats = 8});
  Card("Red 2").ShowSparklingAntena();
  const auto cards = Hand().GetCardList();
  Hand().Empty();
  Hand().SetFromIfNessessary(cards, true, 0);
  Run(0.3);
  // Looked up anew, because the hand was emptied and filled again in between.
  QXCard& card = Card("Red 2");
  EXPECT_TRUE(card.SparklingAntena);

  card.Explode();
  const int children = card.GetNode().ChildCount();
  // A second explosion during the first must not add another cover.
  card.Explode();
  EXPECT_EQ(card.GetNode().ChildCount(), children);
  Run(4);
  EXPECT_FALSE(card.GetNode().FindChild("ExplodeCover"));
  EXPECT_FALSE(card.isShaking);
  EXPECT_FLOAT_EQ(card.GetNode().Scale().x, 0.7f);
}

TEST_F(Cards, ABotsHoverWalksToTheForcedCard) {
  DealTable(*this);
  Connection::LastHiTime = Moment::Now();
  const std::string uid = Hand(1).Cards[3]->UID;
  std::string reached;
  Hand(1).ForceAutoHover(uid, [&](QXCard& card) { reached = card.UID; });
  RunUntil([&] { return !reached.empty(); }, 3);
  EXPECT_EQ(reached, uid);
  EXPECT_EQ(Card(uid).actualState, InHolderHovered);
  // The walk may report cards on its way, so just the last report has to name the forced one.
  EXPECT_EQ(Sent("BotCardHovered").back(), (Lines{"player-1", uid}));
}

TEST_F(Cards, ThePileAsksCountsAndTicks) {
  DealTable(*this, {.spectators = 3});
  QXCardPile& pile = *Scene().CardPileObject;
  // The panel belongs to the pile, but a press on it must ask for the watchers and not draw a
  // card.
  Press(*pile.StatusPanel);
  EXPECT_EQ(Sent("GetWatchers").size(), 1u);
  EXPECT_THAT(Sent("DrawRequest"), IsEmpty());
  Press(pile.GetNode());
  EXPECT_EQ(Sent("DrawRequest").size(), 1u);

  pile.StartTicking(75);
  EXPECT_TRUE(Shows("01:15"));
  // Restarting replaces the 75 seconds, shown as 01:15. After 1.5 s of a 1 s countdown the text
  // has to stay at 00:00 and not run below it.
  pile.StartTicking(1);
  pile.SetDrawCount(14);
  Run(1.5);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"00:00", "14"}));
  pile.SetDrawCount(0);
  Run(1);
  EXPECT_FALSE(pile.TimeLeftObject->IsActive());
  EXPECT_FALSE(pile.DrawCounter->IsActive());
}

TEST_F(Cards, OnlyAKeptDirectionArrowStays) {
  Node& table = *OpenMatchScene(*this).TableTransform;
  const Ref passing = Scene().DirectionArrowTemplate.Instantiate<DirectionArrow>(table);
  const Ref kept = Scene().DirectionArrowTemplate.Instantiate<DirectionArrow>(table);
  // The second argument decides: without it the arrow is gone by 3.2 s, with it the arrow remains
  // at about a third of its alpha.
  passing->StartAnim(0, false);
  kept->StartAnim(1, true);
  Run(3.2);
  EXPECT_FALSE(passing);
  EXPECT_NEAR(kept->GetNode().Get<Fade>().Alpha, 0.34f, 0.01f);
}

TEST_F(Cards, TheOlderMarksPopTurnAndFadeByThemselves) {
  Node& mark = MainCanvas().AddChild();
  mark.Add<Fade>(0);
  Node& arrow = mark.AddChild().AddChild();
  auto& direction = mark.Add<DirIndicator>();
  const Ref fading = MainCanvas().AddChild().Add<PointIndicator>().GetNode();
  Run(0.1);
  direction.ShowDirection(1);
  Run(0.8);
  EXPECT_EQ(mark.Get<Fade>().Alpha, 1);
  EXPECT_EQ(mark.Scale().x, 1);
  Run(0.1);
  // Turned by the frame's share of 150 degrees each frame from then on.
  const float angle = arrow.Angle();
  Run(0.1);
  // 150 degrees a second over 0.1 s make 15. Repeat brings the difference into one turn, so
  // passing 360 in between does no harm.
  EXPECT_NEAR(Repeat(arrow.Angle() - angle, 360), 15, 1);
  Run(1);
  EXPECT_FALSE(mark.IsActive());

  // The point mark is very slow: still at full alpha after ten minutes, gone after a little more
  // than 2000 s.
  Run(600);
  EXPECT_EQ(fading->Get<Fade>().Alpha, 1);
  Run(1401);
  EXPECT_FALSE(fading);
}

TEST_F(Cards, ADecorationFindsItsCardOrGivesUp) {
  DealTable(*this);
  const Ref found = MainCanvas().AddChild();
  const Ref lost = MainCanvas().AddChild();
  found->Add<CardsReattacher>().HostCardUID = "Red 9";
  lost->Add<CardsReattacher>().HostCardUID = "Red 8";
  Run(8);
  // Giving up takes between 8 and 10 s. Until then a decoration keeps looking, so Red 9 can be
  // drawn late and still be found.
  EXPECT_TRUE(lost);
  const QXCard& card = Hand().Draw(MakeCard("Red 9"));
  Run(2);
  EXPECT_EQ(&found->Parent(), &card.GetNode());
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace kib
