/*
 * Plays an endless demonstration of a rule, switched on in one round and off in the next. In each
 * round the cards go back to their places, the switch flips, the cover lifts, the matching clip
 * runs and the cover returns. Closing the popup lets the menu go on to its next introduction.
 */
#include "lobby/introduce_draw_to_match.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "widgets/ui_switch_button.hpp"

namespace kib {
namespace {

constexpr float kSwitchSeconds = 1;
constexpr float kTurnSeconds = 3;
constexpr float kCoverSpeed = 3;
constexpr float kFaintCover = 0.2f;

}  // namespace

Routine IntroduceDrawToMatch::Demonstrate() {
  while (true) {
    ResetCards();
    Switch->Checked = !Switch->Checked;
    co_await Seconds(kSwitchSeconds);
    if (Courtains->Alpha() > kFaintCover) co_await FadeCover(1, 0);
    TableAnimator->Restart(Switch->Checked ? kRuleOnClip : kRuleOffClip);
    co_await Seconds(kTurnSeconds);
    co_await FadeCover(0, 1);
    TableAnimator->Stop();
    co_await NextFrame();
  }
}

// The loop ends only when the alpha equals `to` exactly, so each step has to stop at the target
// and not pass it.
Routine IntroduceDrawToMatch::FadeCover(float from, float to) {
  Courtains->SetAlpha(from);
  while (Courtains->Alpha() != to) {
    co_await NextFrame();
    Courtains->SetAlpha(MoveAtSpeed(Courtains->Alpha(), to, kCoverSpeed));
  }
}

void IntroduceDrawToMatch::ResetCards() {
  CardsTransform->SetAnchoredPosition({kHandX, CardsTransform->AnchoredPosition().y});
  for (Node* card : CardsTransform->Children()) {
    card->SetRotation({});
    // The sibling order decides: the first kCardsInHand cards lie in the hand, the others wait.
    card->SetAnchoredPosition({card->AnchoredPosition().x, card->SiblingIndex() < kCardsInHand ? kHandY : kWaitingY});
  }
}

void IntroduceDrawToMatch::AnimationOnClose() {
  Popup::AnimationOnClose();
  if (isClosing && VokGame::instance) VokGame::instance->mainMenu->IntroduceNext();
}

}  // namespace kib
