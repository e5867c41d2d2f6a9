/*
 * Drives the tutorial as a chain of numbered steps. `ContinueClicked` raises `step`, shows the
 * lesson found in `kLessons`, points arrows at the cards from `kArrows` and lets `EnterStep` do
 * whatever else the step needs. It is called by the Continue button, by the input handlers and by
 * the bot's routines when they finish, so whoever completes a step starts the next. The tables are
 * searched by step and not indexed, so steps may be absent from them.
 */
#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_pile.hpp"
#include "table/tutorial/how_to_play_canvas.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"

namespace kib {

using namespace Tutorial;

namespace {

constexpr int kPileSkin = 5;

// Whether the Continue button ends the lesson or is disabled because the player has to act on the
// table.
enum class Awaits { Continue, Move };

// The text shown as a step begins; both strings are translation keys.
struct Lesson {
  int step;
  const char* titleKey;
  const char* messageKey;
  Awaits awaits = Awaits::Continue;
};

constexpr Lesson kLessons[]{
    {kWelcome, "TUT_WELCOME_TITLE", "TUT_WELCOME_MSG"},
    {kPlayers, "TUT_STEP1_TITLE", "TUT_STEP1_DESC"},
    {kDeal, "TUT_STEP2_TITLE", "TUT_STEP2_DESC"},
    {kPile, "TUT_STEP3_TITLE", "TUT_STEP3_DESC"},
    {kFirstCard, "TUT_STEP4_TITLE", "TUT_STEP4_DESC"},
    {kTopCard, "TUT_STEP5_TITLE", "TUT_STEP5_DESC"},
    {kWhatFits, "TUT_STEP6_TITLE", "TUT_STEP6_DESC"},
    {kLayBlueOne, "TUT_STEP7_TITLE", "TUT_STEP7_DESC", Awaits::Move},
    {kSameNumber, "TUT_STEP8_TITLE", "TUT_STEP8_DESC"},
    {kLaySecondOne, "TUT_STEP8_TITLE", "TUT_STEP9_DESC", Awaits::Move},
    {kLayThirdOne, "TUT_STEP10_TITLE", "TUT_STEP10_DESC", Awaits::Move},
    {kTurnEnds, "TUT_STEP11_TITLE", "TUT_STEP11_DESC"},
    {kDrawn, "TUT_STEP12_TITLE", "TUT_STEP12_DESC"},
    {kWilds, "TUT_STEP13_TITLE", "TUT_STEP13_DESC"},
    {kLayWild, "TUT_STEP14_TITLE", "TUT_STEP14_DESC", Awaits::Move},
    {kRoundWon, "TUT_STEP16_TITLE", "TUT_STEP16_DESC"},
    {kPoints, "TUT_STEP17_TITLE", "TUT_STEP17_DESC"},
    {kActionCards, "TUT_STEP18_TITLE", "TUT_STEP18_DESC"},
    {kLaySkip, "CARDPILE_SKIPS", "CARDPILE_SKIPS_DESC", Awaits::Move},
    {kLayReverse, "CARDPILE_REVERSES", "CARDPILE_REVERSES_DESC", Awaits::Move},
    {kCallAgain, "CARDPILE_DRAW2S", "CARDPILE_DRAW2S_DESC", Awaits::Move},
    {kLayDraw2, "CARDPILE_DRAW2S", "CARDPILE_DRAW2S_DESC", Awaits::Move},
    {kLayDraw4, "CARDPILE_DRAW4S", "CARDPILE_DRAW4S_DESC", Awaits::Move},
    {kFarewell, "TUT_STEP19_TITLE", "TUT_STEP19_DESC"},
};

/// These empty the panel. Any other step without a lesson leaves it as it is.
constexpr int kSilentSteps[]{kBotLaysOne,    kLayRedFive,    kBotLaysTwo,   kBotLaysFive,
                             kBotDrawsGreen, kTryOtherGreen, kLayOtherGreen};

/// The cards that get an arrow as a step begins.
constexpr std::pair<int, const char*> kArrows[]{
    {kLayBlueOne, kBlueOne}, {kLaySecondOne, kRedOne}, {kLaySecondOne, kYellowOne}, {kLayRedFive, kRedFive},
    {kLayWild, kWild},       {kLayGreen, kGreenThree}, {kLayGreen, kGreenFour},     {kLayLastCard, kYellowSeven},
    {kLaySkip, kSkip},       {kLayReverse, kReverse},  {kCallAgain, kDraw2},        {kLayDraw2, kDraw2},
    {kLayDraw4, kDraw4},
};

}  // namespace

// Does nothing until the table is ready or once the last step is reached. The order matters:
// `EnterStep` runs after `ShowLesson`, so that the text it sets for `kCall` stays. A card in
// `kArrows` must have been made before its step begins.
void SimpleTutorialActor::ContinueClicked() {
  if (!tableReady_ || step == totalsteps) return;
  ++step;
  ShowLesson();
  // Does not stop at the first match, since a step may have several arrows: `kLaySecondOne` points
  // at the red and the yellow one.
  for (const auto& [when, uid] : kArrows) {
    if (when == step) GameScene::instance->ShowArrowIndicatorForCard(Card(uid));
  }
  EnterStep();
  HowToCanvas->ChangeStepProgress(step, totalsteps);
}

// The title is shown as given, so callers translate it themselves or pass fixed words such as
// 'KIB!'. Only the message is looked up here.
void SimpleTutorialActor::Say(const std::string& title, std::string_view messageKey, bool continueEnabled) {
  HowToCanvas->ChangeText(fmt::format("<size=50>{}</size>\n{}", title, Translator::Get(messageKey)), continueEnabled);
}

// Has three outcomes: a lesson replaces the text, a silent step clears it, and any other step
// keeps it. `kDraw`, for example, still shows the lesson of `kTurnEnds`.
void SimpleTutorialActor::ShowLesson() {
  if (const auto* lesson = std::ranges::find(kLessons, step, &Lesson::step); lesson != std::end(kLessons)) {
    Say(Translator::Get(lesson->titleKey), lesson->messageKey, lesson->awaits == Awaits::Continue);
  } else if (std::ranges::count(kSilentSteps, step) > 0) {
    HowToCanvas->ChangeText({}, false);
  }
}

// Steps without a case need no more than their text and arrows. Routines started here run on after
// this returns, so anything they read has to be set before.
void SimpleTutorialActor::EnterStep() {
  GameScene& game = *GameScene::instance;
  TurnButtons& buttons = *game.TurnButtons;
  switch (step) {
    case kPlayers:
      StartRoutine(Step1());
      break;
    case kDeal:
      StartRoutine(Step2());
      break;
    case kPile:
      Step3();
      break;
    case kFirstCard:
      Step4();
      break;
    case kTopCard:
      game.ShowArrowIndicatorForCard(*theFirstCard);
      break;
    case kWhatFits:
      game.DeleteArrowIndicatorForObject(theFirstCard->GetNode());
      break;
    case kLayBlueOne:
      Step7();
      break;
    case kTurnEnds:
      GameScene::BarAt(kMySlot)->StopTicking();
      break;
    case kBotLaysOne:
      StartRoutine(Step12());
      break;
    case kBotLaysTwo:
      StartRoutine(Step14());
      break;
    // The mark on the pile stays until `OnDrawPileClick` has drawn the card and moved on to
    // `kDrawn`.
    case kDraw:
      game.CardPileObject->ToggleIndicator(true);
      break;
    case kDrawn:
      game.CardPileObject->ToggleIndicator(false);
      break;
    case kBotLaysFive:
      StartRoutine(Step17());
      break;
    case kBotDrawsGreen:
      // Closes the colour choice that laying the wild opened; `kFarewell` does the same for the
      // draw-four.
      buttons.colorsVisible = false;
      StartRoutine(Step20());
      break;
    case kBotDrawsAgain:
      // Finds the green that was not laid at `kLayGreen`: with the three on the table it is the
      // four, otherwise the three. `Step22`, the arrows below and `IsCardToLay` rely on it.
      afterKibCard = Card(Card(kGreenThree).actualState == QXCardState::OnTable ? kGreenFour : kGreenThree);
      StartRoutine(Step22());
      break;
    case kTryOtherGreen:
    case kLayOtherGreen:
      // Shown at both steps, because the click at `kTryOtherGreen` removes the arrow while the
      // card stays in hand.
      game.ShowArrowIndicatorForCard(*afterKibCard);
      break;
    case kCall:
      // This step has no entry in `kLessons`, as its title is not a translation key.
      Say("'KIB!'", "TUT_STEP15_DESC", false);
      buttons.turnsVisible = true;
      break;
    case kBotLaysWild:
      StartRoutine(Step26());
      break;
    case kRoundWon:
      GameScene::BarAt(kMySlot)->ToggleWinAnimation(true);
      break;
    case kPoints:
      game.StartWatching();
      game.ShowCardRewards();
      break;
    case kActionCards:
      game.StopWatching();
      break;
    case kDealActionCards:
      // The text of `kActionCards` stays up in this step, and with it a usable Continue button. A
      // click on it would advance the script while `Step31` is still handing out the cards.
      HowToCanvas->ContinueButton->SetActive(false);
      StartRoutine(Step31());
      break;
    case kCallAgain:
    case kLayDraw2:
      buttons.turnsVisible = true;
      break;
    case kLayDraw4:
      buttons.turnsVisible = false;
      break;
    case kFarewell:
      buttons.colorsVisible = false;
      StartRoutine(Step37());
      break;
    case kEnd:
      HowToCanvas->ContinueButton->SetInteractable(false);
      Settings().SetInt("TutFinished", 1);
      Courtains::ChangeScene(SceneIndex::kReset);
      break;
  }
}

void SimpleTutorialActor::Step3() {
  QXCardPile& pile = *GameScene::instance->CardPileObject;
  pile.SkinImage->SetSprite(TextureDownloader::CardBack(kPileSkin));
  pile.SetActive(true);
  pile.Show();
  pile.ToggleIndicator(true);
}

// Draws the opening card for the player's seat but moves it onto the pile before `Place`, so that
// it starts from there and not from the hand. `theFirstCard` is kept for the arrow that `kTopCard`
// shows and `kWhatFits` removes.
void SimpleTutorialActor::Step4() {
  QXCardPile& pile = *GameScene::instance->CardPileObject;
  pile.ToggleIndicator(false);
  theFirstCard = Draw(kMySlot, QXCardType::Reverse, QXCardColor::Blue);
  theFirstCard->GetNode().SetCanvasPosition(pile.GetNode().CanvasPosition());
  theFirstCard->Place();
}

void SimpleTutorialActor::Step7() {
  GameScene::BarAt(kMySlot)->StartTicking();
  GameScene::instance->DeleteArrowIndicatorForObject(theFirstCard->GetNode());
}

}  // namespace kib
