/*
 * Plays through the special cards and the tomatoes by sending the host's messages and comparing
 * hands, covering and windows with a table kept by the test. The test changes its table first and
 * sends the same state to the client, after which ExpectHandsOf compares the two card by card.
 * Messages also name unknown cards, empty seats and broken numbers, which must change nothing or
 * fall back to a plain value. The last test plays against a local host instead of written
 * messages.
 */
#include "base/base64.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/fast_pick_window.hpp"
#include "match/game_scene.hpp"
#include "match/switch_with_window.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/match/table_test.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class SpecialCards : public TableTest {
 protected:
  /// Every view lies in the hand that the host says, and only the own ones can be played.
  static void ExpectHandsOf(const TestTable& table) {
    // Counts on the player sitting in slot 0, and on the table having been changed in the same way
    // as the message sent.
    for (const PlayerSession& seat : table.seats) {
      EXPECT_EQ(Hand(seat.Slot).CardCount(), seat.Cards.size());
      for (const CardPtr& data : seat.Cards) {
        const QXCard& card = Card(data->UID);
        // Both the card's own state and its place in the node tree are checked, as one could be
        // right without the other.
        EXPECT_TRUE(card.IsInHand() && card.GetNode().IsWithin(Hand(seat.Slot).GetNode())) << data->UID;
        EXPECT_EQ(card.isMine, seat.Slot == 0) << data->UID;
      }
    }
  }

  /// The places in the drawing order, back to front, of the node's graphics.
  static std::vector<int> DrawnAt(const Node& node) {
    std::vector<int> places;
    const auto& graphics = Stage::Graphics();
    for (int place = 0; place < std::ssize(graphics); ++place) {
      if (graphics[place].graphic->GetNode().IsWithin(node)) places.push_back(place);
    }
    return places;
  }
};

TEST_F(SpecialCards, TheBlackHoleHoldsMessagesBackAndDealsWithEachHandsCovering) {
  TestTable table = DealTable(*this, {.hand = {"Red 2", "Blue 5"}, .rules = {{"TeamPlay", "1"}}});
  // One of the player's cards changes places with a rival's, while slots 2 and 3 trade their whole
  // hands.
  std::swap(table.seats[0].Cards[0], table.seats[1].Cards[0]);
  std::swap(table.seats[2].Cards, table.seats[3].Cards);
  Receive("BlackHoleTriggered", {0, table.SeatList()});
  Receive(table.NextTurn(1));
  Run(1);
  EXPECT_EQ(Hand(0).CardCount(), 0);
  // The turn was received right after the black hole and is held back until its effect is over;
  // after 2.6 s in all the clock of slot 1 is running.
  EXPECT_EQ(Bar(1).TimeLeft, 0);

  Run(1.6);
  EXPECT_GT(Bar(1).TimeLeft, 0);
  ExpectHandsOf(table);
  EXPECT_TRUE(IsCovered(Card("Red 2")));
  // Slot 2 plays in the player's team, so its cards are open, while "Red 2" has gone to a rival
  // and is covered.
  EXPECT_FALSE(IsCovered(Card(table.seats[2].Cards[0]->UID))) << "a team mate's card";
}

TEST_F(SpecialCards, TheSwitchWindowOffersThoseWithCardsUntilTheTurnMovesOn) {
  TestTable table = DealTable(*this, {.rules = {{"TurnTime", "10"}}});
  table.seats[3].Cards.clear();
  Receive(table.NextTurn(0));
  Receive("SwitchWithRequest", {0});
  Run(3);
  Receive("SwitchWithRequest", {1});
  Run(2);
  const auto windows = Stage::FindAll<SwitchWithWindow>();
  ASSERT_EQ(windows.size(), 1);
  // The second request replaces the window of the first: two of its ten seconds have gone, which
  // leaves 0.8. The first window would be down to about 0.5.
  EXPECT_NEAR(windows[0]->RandomButtonFill->FillAmount(), 0.8, 0.02);
  // ANN is the player and IVY in slot 3 has no cards left, so neither can be chosen.
  EXPECT_FALSE(CanPress("ANN") || CanPress("IVY"));
  Press("MILA");
  Press("Random");
  EXPECT_THAT(Sent("SwitchWithChosen"), ElementsAre(Lines{"2"}));
  EXPECT_EQ(Sent("DontWanna").size(), 1);

  std::swap(table.seats[0].Cards, table.seats[2].Cards);
  Receive("CardsSwitched", {table.SeatList(), table.turn.Serialize()});
  Run(0.1);
  ExpectHandsOf(table);
  // The next turn closes the window even though the test has not closed it.
  Receive(table.NextTurn(1));
  EXPECT_FALSE(Stage::Find<SwitchWithWindow>());
}

TEST_F(SpecialCards, FastPickedCardsGoToTheirHandsAndTheRestGoWithTheWindow) {
  TestTable table = DealTable(*this, {.rules = {{"Flip", "1"}}, .flipSide = 1});
  // The number is a delay in milliseconds before the window opens.
  Receive("StartFastPicking", {PackCards({"Red 1/Blue 1", "Red 3/Blue 3", "Red 4/Blue 4"}), 500});
  Run(1.5);
  EXPECT_EQ(Card("Red 1/Blue 1").actualContent, 1);
  Press(Card("Red 4/Blue 4").GetNode());
  Press("Random");
  // The random button sends -1 in place of a card, and leaves the choice to the host.
  EXPECT_THAT(Sent("FastPickCard"), ElementsAre(Lines{"Red 4/Blue 4"}, Lines{"-1"}));

  // The picks become real when the host confirms them. The table is changed alongside, so that the
  // hands can be compared at the end.
  for (const auto& [slot, uid] : {std::pair{0, "Red 4/Blue 4"}, {1, "Red 3/Blue 3"}}) {
    table.seats[slot].Cards.push_back(MakeCard(uid));
    Receive("PlayerFastPickedCard", {slot, uid});
  }
  EXPECT_TRUE(Shows(Translator::Get("FASTPICKWINDOW_BUTTON_WAITING")));
  EXPECT_FALSE(Card("Red 1/Blue 1").isMine);
  Receive("StopFastPicking");
  Run(1);
  ExpectHandsOf(table);
  EXPECT_EQ(Card("Red 3/Blue 3").actualContent, 0) << "a rival's hand shows the side that is not in play";
  // Nobody took this card, so it goes with the window and must not stay registered in the scene.
  EXPECT_FALSE(Scene().allCards.Contains("Red 1/Blue 1"));
}

TEST_F(SpecialCards, AFastPickThatEndsDuringItsDelayNeverOpens) {
  DealTable(*this);
  Receive("StartFastPicking", {PackCards({"Red 1"}), 1000});
  // Comes within the delay of one second, so there is no window to close yet; the opening itself
  // has to be called off.
  Receive("StopFastPicking");
  Run(2);
  EXPECT_FALSE(Stage::Find<FastPickWindow>());
}

TEST_F(SpecialCards, FlippingTurnsEveryHandAndDisarmingRevealsNone) {
  const TestTable table = DealTable(*this, {.rules = {{"Flip", "1"}}});
  Receive("SideFlipped", {1});
  Run(2);
  const CardPtr rivals = table.seats[1].Cards[0];
  EXPECT_EQ(Scene().TurnProgress.FlipSide, 1);
  EXPECT_EQ(Card("Red 2").actualContent, 1);
  Receive("SpecialCardsDisarmed", {rivals->Serialize()});
  // The message carries the card's data, but a rival's card still shows the side that is not in
  // play.
  EXPECT_EQ(Card(rivals->UID).actualContent, 0);
}

TEST_F(SpecialCards, FacesChangeAndBombsTickOnlyOnKnownCards) {
  DealTable(*this);
  const CardPtr disarmed = MakeCard("Green 4");
  // Gives the face of "Green 4" to the card known as "WildBomb", so its number becomes 4.
  disarmed->UID = "WildBomb";
  // Empty lines and a card that is not on the table are skipped.
  Receive("SpecialCardsDisarmed", {"\n" + disarmed->Serialize() + "\n" + MakeCard("Red 9")->Serialize()});
  // Of the four entries one is whole and known: "Red 2" becomes 8. "stray" has no values and
  // "Gone" is no card here. The "x" cannot be read as a number, so "Blue 5" gets 0.
  Receive("CardNumbersShuffled", {ToBase64("Red 2,8,1\nstray\nGone,1,1\nBlue 5,x")});
  Receive("BombStartTicking", {",Red 2,,Gone"});
  Receive("BombStopTickingForCard", {"Gone"});
  Receive("BombPlayerBoomed", {7});
  EXPECT_EQ(Card("WildBomb").GetActualCardData().Number, 4);
  EXPECT_EQ(Card("Red 2").GetActualCardData().Number, 8);
  EXPECT_EQ(Card("Blue 5").GetActualCardData().Number, 0);
  EXPECT_TRUE(Scene().CardNoteExists("Red 2", QXCard::kTickingNote));
}

TEST_F(SpecialCards, TheWatcherUncoversTheHandsFromTheNextTurnOn) {
  TestTable table = DealTable(*this);
  const std::string rivals = table.seats[1].Cards[0]->UID;
  Receive("WildWatcherStart");
  EXPECT_EQ(GameScene::SeatAt(1)->UncoveredRounds, 5);
  // The rounds are noted on the seat at once, but the cards stay covered until the next turn is
  // handled.
  EXPECT_TRUE(IsCovered(Card(rivals)));
  table.seats[1].UncoveredRounds = 5;
  Receive(table.NextTurn(1));
  EXPECT_FALSE(IsCovered(Card(rivals)));
}

TEST_F(SpecialCards, TomatoesFlyUnlessTheirThrowerIsMuted) {
  DealTable(*this);
  Connection::MyAccount->MutePlayer(2001, true);
  // Slot 1 throws from the muted account 2001. The next two are not shown either; the second of
  // them aims at slot 7, where nobody sits.
  Receive("ThrowTomato", {1, 0, 0, false, 2001});
  Receive("ThrowTomato", {2, 0, 0, true, 2002});
  Receive("ThrowTomato", {2, 7, 0, false, 2002});
  EXPECT_FALSE(Stage::Find<HandThrower>());
  Receive("ThrowTomato", {2, 0, 0, false, 2002});
  EXPECT_TRUE(Stage::Find<HandThrower>());
  EXPECT_EQ(Bar(1).TotalRudePoints, 0);
  // The thrower gets 5 rude points for the one tomato that flew. The ones that were dropped add
  // nothing to either bar.
  EXPECT_EQ(Bar(2).TotalRudePoints, 5);
  RunUntil([] { return !Stage::Find<HandThrower>(); });
}

TEST_F(SpecialCards, ATomatoFliesUnderEveryWindow) {
  DealTable(*this);
  Scene().OpenGameConsole();
  Connection::ShowEscapeMenu();
  Scene().LeaveClicked();
  Run(1);
  Receive("ThrowTomato", {2, 0, 0, false, 2002});
  // Long enough for the tomato to be in the air and drawn above the table.
  Run(0.7);
  const std::vector<int> tomato = DrawnAt(Ref(Stage::Find<HandThrower>())->GetNode());
  ASSERT_FALSE(tomato.empty());
  for (const Node* window : {&Stage::Get("GameConsole"), &Ref(Stage::Find<ESCMenu>())->GetNode(),
                             &Ref(Stage::Find<MessageBox>())->GetNode()}) {
    const std::vector<int> places = DrawnAt(*window);
    ASSERT_FALSE(places.empty()) << window->Name();
    // The foremost part of the tomato has to lie behind the rearmost part of each window.
    EXPECT_LT(tomato.back(), places.front()) << window->Name();
  }
}

TEST_F(SpecialCards, TheTomatoButtonShowsWhileOneIsLeftAndStepsAsideOnceExplained) {
  DealTable(*this);
  Receive("TomatoGiven", {1});
  EXPECT_TRUE(CanPress("TomatoButton"));
  Receive("TomatoTaken", {0});
  EXPECT_FALSE(Scene().TomatoButton->IsActive());
  Settings().SetInt("DidYouKnow_Tomato", 1);
  Receive("TomatoGiven", {1});
  EXPECT_TRUE(Scene().TomatoButton->IsActive());
  // With the explanation already seen, the button is still shown but takes no presses.
  EXPECT_FALSE(CanPress("TomatoButton"));
}

TEST_F(SpecialCards, AnIdlePlayerIsToldOfTheKickAndSentToTheMenu) {
  DealTable(*this);
  // Going to the menu changes the scene, which the last check reads from the curtain, so there has
  // to be one.
  if (!Courtains::o) AddCurtain();
  Receive("AFKKicked");
  EXPECT_TRUE(Connection::BlockReconnecting);
  Press("OK");
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 1);
  EXPECT_TRUE(Courtains::ChangingScene);
}

TEST_F(SpecialCards, ATomatoThrownAtABotFliesForEveryoneAndIsUsedUp) {
  LocalHosts hosts(*this);
  PlayAgainstABot(*this);
  RunUntil([] { return Scene().TomatoButton->IsActive(); });
  const int me = Connection::MySessionSlot;
  // Two seats, 0 and 1, so the other one is 1 minus the player's own.
  const int bot = 1 - me;

  Press(Bar(bot).NickName->GetNode());
  EXPECT_THAT(Sent("ThrowTomato"), testing::ElementsAre(Lines{std::to_string(bot)}));
  RunUntil([] { return Stage::Find<HandThrower>(); });
  // The points are added when the host's answer has made the tomato fly, not by the press itself.
  EXPECT_EQ(Bar(me).TotalRudePoints, 5);
  RunUntil([] { return !Scene().TomatoButton->IsActive(); });

  ClearSent();
  Press(Bar(bot).NickName->GetNode());
  Run(3);
  // The press is still sent although no tomato is left. The host does not let it fly, and the
  // points stay at 5.
  EXPECT_EQ(Sent("ThrowTomato").size(), 1u);
  EXPECT_EQ(Bar(me).TotalRudePoints, 5);
}

}  // namespace
}  // namespace kib
