/*
 * Counts down while bullets show how many players have arrived, and asks the server once, below
 * five seconds, whether this client is late. Step drives the clock, the caption and that question;
 * UpdateState and the fade are started from outside. Start must fetch the caption before
 * ShowTimeLeft prints it.
 */
#include "match/seating/waiting_for_players_panel.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr float kLateBelowSeconds = 5;
constexpr float kUrgentSeconds = 3;
constexpr float kFadeSpeed = 0.2f;

}  // namespace

void WaitingForPlayersPanel::UpdateState(int playersReady, int totalPlayers) {
  // With two of three players ready, bullets 0 and 1 turn ready, bullet 2 unready, and the rest
  // are switched off.
  for (int seat = 0; seat < BulletsTransform->ChildCount(); ++seat) {
    auto& bullet = BulletsTransform->Child(seat).Get<Picture>();
    const bool ready = seat < playersReady;
    bullet.SetSprite(ready ? ReadySprite : UnreadySprite);
    bullet.SetColor(ready ? ReadyColor : UnreadyColor);
    bullet.SetActive(seat < totalPlayers);
  }
}

void WaitingForPlayersPanel::HideTexts() { Plate->SetActive(false); }

void WaitingForPlayersPanel::CheckIfImLate() {
  // The flag is set before sending, so Step can call this every frame; setting it beforehand
  // suppresses the question.
  if (!std::exchange(LateChecked, true)) Connection::Send("CheckIfImLate");
}

void WaitingForPlayersPanel::Start() {
  waitingForPlayersText = Translator::Get("W_FOR_PLAYERS_CAPTION");
  ShowTimeLeft();
}

void WaitingForPlayersPanel::Step() {
  TimeLeft = MoveAtSpeed(TimeLeft, 0, 1);
  ShowTimeLeft();
  if (TimeLeft < kLateBelowSeconds) CheckIfImLate();
}

void WaitingForPlayersPanel::ShowTimeLeft() {
  TimeleftText->SetText(fmt::format("{}: <color={}>{}</color>", waitingForPlayersText,
                                    TimeLeft > kUrgentSeconds ? "orange" : "red", RoundToInt(TimeLeft)));
}

Routine WaitingForPlayersPanel::FadeOut() {
  // At 0.2 a second, 0.227 lasts about 1.1 seconds; dividing by the start value takes the plate
  // from 1 to 0 meanwhile.
  for (float alpha = kCoverAlpha; alpha > 0; alpha -= kFadeSpeed * Time::Delta()) {
    GetNode().Get<Picture>().SetAlpha(alpha);
    Plate->Alpha = alpha / kCoverAlpha;
    co_await EndOfFrame();
  }
  GetNode().Destroy();
}

}  // namespace kib
