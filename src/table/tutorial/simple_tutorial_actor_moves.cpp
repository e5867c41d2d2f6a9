/*
 * Plays the timed parts of the script as coroutines: the deal, the bot's turns and the cards
 * handed out between lessons. `EnterStep` starts the numbered ones and a click on the draw-two
 * starts `BotDraw2`. Most end in `ContinueClicked`, directly or through `EndBotTurn`, and so hand
 * control to the next step. `Step1`, `Step2` and `Step37` do not, because their lessons wait for
 * the Continue button.
 */
#include "base/log.hpp"
#include "match/game_scene.hpp"
#include "services/sound_system.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"

namespace kib {

using namespace Tutorial;
using enum QXCardColor;

namespace {

constexpr float kPopPause = 0.3f;
constexpr float kDealPause = 0.055f;
constexpr float kDealVolume = 0.2f;
constexpr float kPenaltyPause = 0.1f;
constexpr float kShortPause = 0.5f;
constexpr float kThinking = 1;
constexpr float kLongThinking = 2;
constexpr int kDrawnNumber = 4;

QXPlayerBar& MyBar() { return *GameScene::BarAt(kMySlot); }
QXPlayerBar& BotBar() { return *GameScene::BarAt(kBotSlot); }

// Takes the words by value: the coroutine keeps its own copy, which is still there after the first
// wait.
Routine Complain(std::string words) {
  co_await Seconds(kThinking);
  BotBar().Chat(words);
  co_await Seconds(kThinking);
}

}  // namespace

Routine SimpleTutorialActor::Step1() {
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    seat->Bar->SetActive(true);
    seat->Bar->ShowUp(1);
    co_await Seconds(kPopPause);
  }
}

Routine SimpleTutorialActor::Step2() {
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    // Walks a copy, so the loop stays valid if the hand changes during a pause. Seven cards take
    // about 0.4 seconds (7 * 0.055).
    for (const CardPtr& card : std::vector(seat->Cards)) {
      Guard([&] {
        SoundSystem::PlayOneShot(GameScene::instance->DrawSounds.at(0), kDealVolume);
        if (seat->Holder) seat->Holder->Draw(card);
      });
      co_await Seconds(kDealPause);
    }
  }
}

// Hands the running timer back to the player before the next step begins. Callers `co_await` it as
// their last act.
Routine SimpleTutorialActor::EndBotTurn() {
  BotBar().StopTicking();
  MyBar().StartTicking();
  co_await Seconds(kShortPause);
  ContinueClicked();
}

Routine SimpleTutorialActor::Step12() {
  BotBar().StartTicking();
  co_await Seconds(kThinking);
  Card(kBotRedOne).Place();
  co_await Seconds(kShortPause);
  co_await EndBotTurn();
}

Routine SimpleTutorialActor::BotAnswers(std::string uid) {
  MyBar().StopTicking();
  BotBar().StopTicking();
  co_await Seconds(kLongThinking);
  Card(uid).Place();
  co_await NextFrame();
  ContinueClicked();
}

Routine SimpleTutorialActor::Step20() {
  MyBar().StopTicking();
  BotBar().StartTicking();
  co_await Seconds(kLongThinking);
  // Green fits here whatever the player picked, since `ColorChosen` turns the wild green.
  const Ref<QXCard> drawn = Draw(kBotSlot, QXCardType::Number, Green, kDrawnNumber);
  co_await Seconds(kThinking);
  drawn->Place();
  ContinueClicked();
}

Routine SimpleTutorialActor::Step22() {
  BotBar().StartTicking();
  co_await Seconds(kThinking);
  // `afterKibCard` must be set before this routine starts. It is the green still in the player's
  // hand, so the bot's card leaves a colour on which that green can follow.
  const QXCardColor color = GameScene::GetCardColor(*afterKibCard->CardData, 0);
  const Ref<QXCard> drawn = Draw(kBotSlot, QXCardType::Number, color, kDrawnNumber);
  co_await Seconds(kShortPause);
  drawn->Place();
  co_await EndBotTurn();
}

Routine SimpleTutorialActor::Step26() {
  BotBar().StartTicking();
  co_await Seconds(kThinking);
  co_await Seconds(kShortPause);
  Card(kBotWild).Place();
  co_await Seconds(kThinking + kShortPause);
  // The wild lies for 1.5 seconds before it turns yellow, the colour of the seven that the player
  // lays last.
  Card(kBotWild).ChangeColor(Yellow, false, true);
  co_await EndBotTurn();
}

Routine SimpleTutorialActor::Step31() {
  // The script's ids follow this order: skip "12", reverse "13", draw-two "14", and the draw-four
  // below "15". All four must exist before `ContinueClicked`, as the coming steps look them up by
  // id.
  for (const QXCardType type : {QXCardType::Skip, QXCardType::Reverse, QXCardType::Draw2}) {
    Draw(kMySlot, type, Yellow);
    co_await Seconds(kPopPause);
  }
  Draw(kMySlot, QXCardType::WildDraw4, Yellow);
  ContinueClicked();
}

Routine SimpleTutorialActor::BotDraw2() {
  constexpr int kPenalty = 2;
  co_await Complain("WTH?");
  Ref<QXCard> drawn;
  for (int count = 0; count < kPenalty; ++count) {
    drawn = Draw(kBotSlot, QXCardType::Number, Yellow);
    co_await Seconds(kPenaltyPause);
  }
  co_await Seconds(kThinking);
  drawn->Place();
  // `step` is `kBotTakesPenalty` (-1) until here. Advancing from that would restart at `kWelcome`
  // (0); from `kLayDraw2` (35) it leads to `kLayDraw4` (36).
  step = kLayDraw2;
  ContinueClicked();
}

Routine SimpleTutorialActor::Step37() {
  constexpr int kPenalty = 4;
  co_await Complain("OMG!");
  for (int count = 0; count < kPenalty; ++count) {
    Draw(kBotSlot, QXCardType::Skip, Yellow);
    co_await Seconds(kPenaltyPause);
  }
}

}  // namespace kib
