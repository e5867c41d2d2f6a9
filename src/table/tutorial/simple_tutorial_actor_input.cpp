/*
 * Turns the player's clicks into progress through the script. Every handler first compares `step`
 * with what it may do there, so input that does not belong to the current step moves nothing on.
 * An accepted move ends in `ContinueClicked`, either at once or, for wild cards, after the colour
 * is picked, and for the draw-two once `BotDraw2` has run.
 */
#include <algorithm>

#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"

namespace kib {

using namespace Tutorial;

namespace {

/// Any name but these three means green.
QXCardColor ChosenColor(std::string_view name) {
  using enum QXCardColor;
  for (const QXCardColor color : {Red, Blue, Yellow}) {
    if (name == ToString(color)) return color;
  }
  return Green;
}

bool IsGreen(const QXCard& card) { return GameScene::GetCardColor(*card.CardData, 0) == QXCardColor::Green; }

}  // namespace

void SimpleTutorialActor::OnCardHover(QXCard& card) { card.ToggleHoverState(true); }

void SimpleTutorialActor::OnCardLeave(QXCard& card) { card.ToggleHoverState(false); }

// The ones may be laid red first or yellow first, so both steps accept either card.
// `numberOnePlaced` then keeps the one already laid from counting a second time.
bool SimpleTutorialActor::IsCardToLay(const QXCard& card) const {
  if (!card.isMine || !card.IsInHand() || std::ranges::count(numberOnePlaced, card.UID) > 0) return false;
  switch (step) {
    case kLayBlueOne:
      return card.UID == kBlueOne;
    case kLaySecondOne:
    case kLayThirdOne:
      return card.UID == kRedOne || card.UID == kYellowOne;
    case kLayRedFive:
      return card.UID == kRedFive;
    case kLayWild:
      return card.UID == kWild;
    case kLayGreen:
      return IsGreen(card);
    // Compares the object itself: `EnterStep` stored the green that was left when `kBotDrawsAgain`
    // began.
    case kLayOtherGreen:
      return afterKibCard == &card;
    case kLayLastCard:
      // Only the yellow seven is left by then.
      return card.UID.size() == 1;
    case kLaySkip:
      return card.UID == kSkip;
    case kLayReverse:
      return card.UID == kReverse;
    case kLayDraw2:
      return card.UID == kDraw2;
    case kLayDraw4:
      return card.UID == kDraw4;
    default:
      return false;
  }
}

void SimpleTutorialActor::OnCardClick(QXCard& card) {
  GameScene& game = *GameScene::instance;
  game.DeleteArrowIndicatorForObject(card.GetNode());
  // This click only leads on to `kCall`. The card stays in hand until `kLayOtherGreen`, when the
  // call has been made.
  if (step == kTryOtherGreen && IsGreen(card)) return ContinueClicked();
  if (step == kCallAgain) return Say("'KIB?!'", "TUT_FORGOT_KIB", false);
  if (!IsCardToLay(card)) return;

  card.Place();
  switch (step) {
    case kLayBlueOne:
    case kLaySecondOne:
    case kLayThirdOne:
      numberOnePlaced.push_back(card.UID);
      break;
    case kLayGreen:
      // `kLayGreen` points at both greens but only one is laid, so the other's arrow has to go
      // too.
      for (const char* uid : {kGreenThree, kGreenFour}) game.DeleteArrowIndicatorForObject(Card(uid).GetNode());
      break;
    case kLayWild:
    case kLayDraw4:
      // The step stays as it is until `ColorChosen` advances it.
      game.TurnButtons->colorsVisible = true;
      return;
    case kLayDraw2:
      // While the bot draws, no card matches this step, so further clicks lay nothing. `BotDraw2`
      // puts `kLayDraw2` back before it moves on.
      step = kBotTakesPenalty;
      StartRoutine(BotDraw2());
      return;
  }
  // `ContinueClicked` raises `step`. Read afterwards, a skip laid at `kLaySkip` (32) would look
  // like `kLayReverse` (33).
  const int laid = step;
  ContinueClicked();
  if (laid == kLaySkip) GameScene::BarAt(kBotSlot)->SkipAnimation();
  if (laid == kLayReverse) game.SpawnDirectionArrow(1);
}

void SimpleTutorialActor::OnDrawPileClick() {
  if (step != kDraw) return;
  Draw(kMySlot, QXCardType::Wild, QXCardColor::Red, 1);
  ContinueClicked();
}

void SimpleTutorialActor::ColorChosen(const std::string& color) {
  if (step == kLayWild) {
    // The rest of the round is written for green.
    Card(kWild).ChangeColor(QXCardColor::Green, false, true);
  } else if (step == kLayDraw4) {
    Card(kDraw4).ChangeColor(ChosenColor(color), false, true);
  } else {
    return;
  }
  ContinueClicked();
}

void SimpleTutorialActor::KibClicked() {
  if (step != kCall && step != kCallAgain) return;
  // Must come before the buttons are hidden: from `kCallAgain` it enters `kLayDraw2`, where
  // `EnterStep` shows them again.
  ContinueClicked();
  GameScene::BarAt(kMySlot)->Chat("KIB!");
  GameScene::instance->TurnButtons->turnsVisible = false;
}

}  // namespace kib
