/*
 * Sends the local player's clicks and hovers to the host as named commands and runs the helper
 * hand that shows how to press the Vok button. ColorChosen and VokClicked ask ActualGameActor
 * first and reach the connection only when there is none. The click handlers run inside
 * ExceptionReporter::Guarded, which takes up what they throw. The helper is a routine held in
 * KibHelperRoutine that shares its two pictures, curtain and hand, with StopKibHelperRoutine, so
 * it is stopped before a new one starts.
 */
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_actor.hpp"
#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "net/exception_reporter.hpp"
#include "services/phone_form.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr float kRestrictedAlpha = 0.5f;

constexpr float kHelperFadeSpeed = 3;
constexpr float kHelperDarkness = 0.3f;
constexpr Vec2 kHelperStart{0, -112.1f};
constexpr Vec2 kHelperEnd{0, -53.1f};
constexpr float kHelperRiseSpeed = 100;
constexpr float kPauseBeforePress = 0.35f;
constexpr float kPauseAfterPress = 0.5f;
constexpr float kHelperFadeOutSeconds = 2;

void ShowHint(const std::string& reminder, std::string_view titleKey, std::string_view messageKey) {
  Connection::DidYouKnowMessage(reminder, Translator::Get(titleKey), Translator::Get(messageKey));
}

// Takes a single frame's step, so a caller has to repeat it frame by frame until the alpha
// arrives.
void FadeTowards(Picture& picture, float alpha) {
  picture.SetAlpha(MoveAtSpeed(picture.Alpha(), alpha, kHelperFadeSpeed));
}

// Starts from alpha 0 whatever an earlier run left behind. The picture comes by value because the
// routine goes on after the call has returned.
Routine FadeIn(Ref<Picture> picture, float alpha) {
  picture->SetActive(true);
  picture->SetAlpha(0);
  while (picture->Alpha() < alpha) {
    co_await NextFrame();
    FadeTowards(*picture, alpha);
  }
}

}  // namespace

void GameScene::ColorChosen(const std::string& color) {
  ExceptionReporter::Guarded("ColorChosen", [&] {
    // With an actor in charge nothing is sent from here, and the colour buttons are left as they
    // are.
    if (ActualGameActor) return ActualGameActor->ColorChosen(color);
    TurnButtons->colorsVisible = false;
    Connection::Send("ColorChoose", color);
  });
}

void GameScene::TryLuckClicked() {
  ExceptionReporter::Guarded("TryLuckClicked", [&] {
    Connection::Send("TryLuck");
    TryLuckButton->SetActive(false);
  });
}

void GameScene::VokClicked(bool reminder) {
  ExceptionReporter::Guarded("VokClicked", [&] {
    if (ActualGameActor) return ActualGameActor->KibClicked();
    Connection::Send("Vok");
    // The hint teaches the mouse shortcut, so HandleShortcuts passes false: a player who has just
    // used it needs no reminder.
    if (reminder && !PhoneForm) ShowHint("VokShortcut", "DUK_VokShortcut1_Title", "DUK_VokShortcut1_Message");
  });
}

void GameScene::DontWannaClicked(bool reminder) {
  ExceptionReporter::Guarded("DontWannaClicked", [&] {
    Connection::Send("DontWanna");
    if (reminder && !PhoneForm) ShowHint("VokShortcut2", "DUK_VokShortcut2_Title", "DUK_VokShortcut2_Message");
  });
}

void GameScene::ToggleDontWannaRestriction(bool enabled) {
  ExceptionReporter::Guarded("ToggleDontWannaRestriction", [&] {
    // Half transparent while restricted. HandleShortcuts checks the enabled state too, so the
    // right mouse button obeys the same restriction.
    SkipTurnButton->GetNode().Get<Fade>().Alpha = enabled ? 1 : kRestrictedAlpha;
    SkipTurnButton->SetEnabled(enabled);
  });
}

void GameScene::AfterOwnMove() {
  ToggleDontWannaRestriction(true);
  // The host lets a player try their luck only before they draw or lay a card.
  TryLuckButton->SetActive(false);
}

void GameScene::StartKibHelperHand() {
  StopKibHelperRoutine();
  KibHelperRoutine = StartRoutine(StartKibHelperHandRoutine());
}

// Hides both pictures as well, since a routine stopped halfway would leave them on screen.
void GameScene::StopKibHelperRoutine() {
  KibHelperRoutine.Stop();
  KibHandHelper->SetActive(false);
  TurnButtonCourtains->SetActive(false);
}

Routine GameScene::StartKibHelperHandRoutine() {
  co_await FadeIn(TurnButtonCourtains, kHelperDarkness);
  const Ref<Node> hand = KibHandHelper->GetNode();
  hand->SetLocalPosition(kHelperStart);
  co_await FadeIn(KibHandHelper, 1);
  // Both ends have x = 0, so y alone tells when the hand has arrived, 59 units above its start.
  while (hand->LocalPosition().y < kHelperEnd.y) {
    hand->SetLocalPosition(MoveAtSpeed(hand->LocalPosition(), kHelperEnd, kHelperRiseSpeed));
    co_await NextFrame();
  }
  co_await Seconds(kPauseBeforePress);
  VokButton->FakeClick();
  co_await Seconds(kPauseAfterPress);
  // Runs for a fixed two seconds and does not test the alpha; the pictures are switched off
  // afterwards by StopKibHelperRoutine.
  for (float elapsed = 0; elapsed < kHelperFadeOutSeconds; elapsed += Time::Delta()) {
    FadeTowards(*TurnButtonCourtains, 0);
    FadeTowards(*KibHandHelper, 0);
    co_await NextFrame();
  }
  StopKibHelperRoutine();
}

void GameScene::FastChatClicked() {
  ExceptionReporter::Guarded("FastChatClicked", [&] { FastChatTemplate.Instantiate(*mainCanvas); });
}

void GameScene::TomatoButtonClicked() { ShowHint("Tomato", "DUK_Tomato_Title", "DUK_Tomato_Message"); }

void GameScene::LocalPlayerHoverChanged(const std::string& uid) {
  // A repeated uid is dropped: hovering a, a, b after some other card sends two messages, not
  // three.
  if (PhoneForm || uid == lastHoveredCard) return;
  Connection::Send("CardHovered", uid);
  lastHoveredCard = uid;
}

void GameScene::ToggleDragDropIndicator(bool visible) {
  ExceptionReporter::Guarded("ToggleDragDropIndicator", [&] {
    // Hiding also lets go of the attached card. Showing leaves AttachedCard alone.
    if (!visible) DragDropCardIndicator::AttachedCard = nullptr;
    DragDropIndicator->SetActive(visible);
  });
}

void GameScene::OpenGameConsole() {
  // The name is what the check looks for, so without SetName a second call would open a second
  // console.
  if (!Stage::Find("GameConsole")) ConsoleTemplate.Instantiate(Stage::Get("Canvas")).SetName("GameConsole");
}

void GameScene::LeaveClicked() {
  ExceptionReporter::Guarded("LeaveClicked", [&] {
    // Whoever has finished or merely watches is asked with the milder text.
    const bool losesNothing = Connection::MyWinSession.Finished || IsWatching;
    MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_MAINMENU"),
                                   Translator::Get(losesNothing ? "ABANDON_GAME_QUESTION_OK" : "ABANDON_GAME_QUESTION"),
                                   Translator::Get("BTN_YES"), Translator::Get("BTN_NO"), WhileAlive([this](bool yes) {
                                     if (yes) StartLeaving();
                                   }));
  });
}

}  // namespace kib
