/*
 * Plays the tutorial through the client's scenes, from the menu to the farewell, and checks the
 * table, the player's hand and the saved "TutFinished" flag along the way. The fixture starts at
 * the menu, opens the tutorial, keeps its actor and then empties the record of sent commands, so
 * whatever that record holds later was sent during the tutorial. Tests move on with PlayTo, naming
 * steps in the order they are played, and then press cards or call the actor directly.
 */
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "table/card_face.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "table/tutorial/how_to_play_canvas.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/tutorial_player.hpp"

namespace kib {
namespace {

using namespace Tutorial;

class TutorialTest : public ClientTest {
 protected:
  void SetUp() override {
    StartAtMenu(*this);
    actor = OpenTutorial(*this);
    ClearSent();
  }

  // Runs on a little after the step is reached, so that callers look at the table some way into
  // the step and not at the moment it begins.
  void PlayTo(int step) {
    PlayTutorialTo(*this, step);
    Run(0.8);
  }
  static int CardsOf(int slot) { return GameScene::HolderAt(slot)->CardCount(); }
  static bool BotIsCovered() { return GameScene::HolderAt(kBotSlot)->Cards.front()->cardCover->IsActive(); }

  Ref<SimpleTutorialActor> actor;
};

TEST_F(TutorialTest, IsPlayedOfflineToItsEndByFollowingTheScreen) {
  for (int step = kWelcome; step < kEnd; ++step) {
    PlayTo(step);
    SCOPED_TRACE(step);
    EXPECT_FALSE(Connection::instance);
    EXPECT_FALSE(GameScene::instance->WaitingPanel);
    EXPECT_FALSE(Shows("???"));
    EXPECT_FALSE(actor->HowToCanvas->MessageText->Overflows());
    // Cards.front() needs a card to be there, so the cover is looked at only in steps after the
    // deal.
    if (step > kDeal) EXPECT_EQ(BotIsCovered(), step != kPoints);
    if (step == kRoundWon) EXPECT_EQ(CardsOf(kMySlot), 0);
  }
  Run(2);
  EXPECT_TRUE(Shows("37/38"));
  EXPECT_EQ(CardsOf(kMySlot), 0);
  EXPECT_EQ(CardsOf(kBotSlot), 8);
  EXPECT_THAT(SentCommands(), testing::IsEmpty());
  EXPECT_EQ(Settings().GetInt("TutFinished"), 0);

  // Up to this press the flag is still 0; reaching the last page alone does not count as
  // finishing.
  Press("Continue");
  RunUntilScene(SceneIndex::kMenu);
  Run(2);
  EXPECT_EQ(Settings().GetInt("TutFinished"), 1);
  EXPECT_TRUE(Connection::instance);
}

TEST_F(TutorialTest, InputThatAStepDoesNotAskForChangesNothing) {
  const Button& button = *actor->HowToCanvas->ContinueButton;
  Press(button.GetNode());
  Press(button.GetNode());
  // Calling the handler directly goes past the button, so the step has to be held back by the
  // actor too.
  actor->ContinueClicked();
  EXPECT_EQ(actor->step, kWelcome) << "the table is not ready";
  const Fade& look = button.GetNode().Child("Face").Get<Fade>();
  EXPECT_LT(look.Alpha, 1);
  Run(4);
  EXPECT_EQ(look.Alpha, 1);

  PlayTo(kLayBlueOne);
  PressCard(*this, kRedOne);
  Press(GameScene::instance->CardPileObject->GetNode());
  EXPECT_EQ(actor->step, kLayBlueOne);
  EXPECT_EQ(CardsOf(kMySlot), 7);

  PlayTo(kLayThirdOne);
  PressCard(*this, kRedOne);
  EXPECT_EQ(actor->step, kLayThirdOne) << "that one lies on the table";

  PlayTo(kLayGreen);
  // The card goes straight to the actor, which must itself turn down one that is not in the
  // player's hand.
  actor->OnCardClick(*GameScene::instance->GetCard("10"));
  EXPECT_EQ(actor->step, kLayGreen) << "that green card is the bot's";
  PressCard(*this, kGreenFour);

  PlayTo(kCall);
  PressCard(*this, kGreenThree);
  EXPECT_EQ(CardsOf(kMySlot), 2);

  // Skips the pause of PlayTo, to catch "Continue" while the step has only just begun.
  PlayTutorialTo(*this, kDealActionCards);
  EXPECT_FALSE(CanPress("Continue"));

  PlayTo(kCallAgain);
  PressCard(*this, kDraw2);
  RunUntilShown("'KIB?!'");
  EXPECT_EQ(CardsOf(kMySlot), 2);
  PlayTo(kFarewell);
}

TEST_F(TutorialTest, TheWildTurnsGreenWhateverIsChosenAndTheDrawFourTakesTheChosenColour) {
  const auto paintOf = [](std::string_view uid) {
    return Ref(GameScene::instance->GetCard(uid))->cardContent->Get<CardFace>().Field->GetColor();
  };
  const Color green = GameScene::instance->NormalCardColor[1];

  PlayTo(kLayWild);
  PressCard(*this, kWild);
  RunUntil([this] { return CanPress("Colors/Red"); });
  Press("Colors/Red");
  EXPECT_EQ(actor->step, kBotDrawsGreen);
  EXPECT_EQ(paintOf(kWild), green);
  // Paint and data differ on purpose: the face is green, while the card's data keeps the chosen
  // red.
  EXPECT_EQ(GameScene::instance->GetCard(kWild)->CardData->LightSideData->Color, QXCardColor::Red);

  PlayTo(kLayDraw4);
  PressCard(*this, kDraw4);
  Run(0.5);
  actor->ColorChosen("Undefined");
  EXPECT_EQ(actor->step, kFarewell);
  EXPECT_EQ(paintOf(kDraw4), green);
}

TEST_F(TutorialTest, TheEscapeMenuCoversThePanelAndLeadsOut) {
  PlayTo(kPile);
  PressKey(Key::Escape);
  Run(1);
  EXPECT_FALSE(CanPress("Continue"));
  PressKey(Key::Escape);
  PlayTo(kFirstCard);

  // The tutorial runs without a connection, so an empty inbox is put in place before "Messages" is
  // opened.
  Connection::Inbox.emplace();
  for (const char* entry : {"Options", "Messages", "Friends"}) {
    Press("MenuButton");
    Run(1);
    Press(entry);
    Run(1);
    Press("Close");
    Run(1);
  }
  Press("MenuButton");
  Run(1);
  Press("Leave");
  Run(1);
  Press("YES");
  RunUntilScene(SceneIndex::kMenu);
  EXPECT_EQ(Settings().GetInt("TutFinished"), 0);
}

}  // namespace
}  // namespace kib
