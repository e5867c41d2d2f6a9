/*
 * Runs the seat window: it fills the seats, counts down the time, and sends seat choices and
 * regular bot requests over the connection. Start sets the texts and begins the opening animation,
 * and Close replaces that with a fade that ends in destruction. A click changes nothing here by
 * itself; seats change through UseSpot.
 */
#include "match/seating/choose_spot_scene.hpp"

#include "base/random.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "match/seating/choose_spot_item.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kUrgentSeconds = 5;
constexpr float kShortestHostCheck = 0.3f;
constexpr float kLongestHostCheck = 2;
constexpr float kEaseSeconds = 1;
constexpr float kFadeRate = 10;
constexpr float kGrowRate = 8;
constexpr float kShrinkRate = 3;

}  // namespace

void ChooseSpotScene::CreateSpot() {
  auto& spot = SpotItemTemplate.Instantiate<ChooseSpotItem>(*SpotItemsContainer);
  // The table is child 0, so the first seat is child 1 and gets index 0.
  spot.itemIndex = spot.GetNode().SiblingIndex() - 1;
  spot.MakeEmpty();
}

void ChooseSpotScene::UseSpot(int index, const PlayerSession* player) {
  if (index < 0 || index >= SpotItemsContainer->ChildCount() - 1) return;
  SpotItemsContainer->Child(index + 1).Get<ChooseSpotItem>().Use(player);
}

void ChooseSpotScene::SpotClicked(int index) { Connection::Send("ReserveSpot", index); }

void ChooseSpotScene::Close() {
  // Otherwise both routines would set the opacity and the scale in the same frames, one towards 1
  // and the other towards 0.
  opening_.Stop();
  kit::StopTakingInput(GetNode());
  StartRoutine(FadeAway());
}

void ChooseSpotScene::Start() {
  ChooseSpotCaptionText->SetText(Translator::Get("CHOOSESPOT_SELECT_SPOT"));
  roundWillStartInText = Translator::Get("CHOOSESPOT_SCENE_GAME_WILL_START_IN");
  ShowTimeLeft();
  instance = this;
  opening_ = StartRoutine(Open());
  ScheduleHostCheck();
}

void ChooseSpotScene::Step() {
  // Stops at 0, and nothing here closes the window when it gets there.
  timeleft = MoveAtSpeed(timeleft, 0, 1);
  ShowTimeLeft();
  if (Time::Now() > hostcheckTime) {
    // Draws a new delay of 0.3 to 2 seconds, so that the request is not sent again on every frame.
    ScheduleHostCheck();
    Connection::Send("BotAssignSpot");
  }
}

void ChooseSpotScene::ShowTimeLeft() {
  const std::string line = Translator::Fill(roundWillStartInText, {std::to_string(RoundToInt(timeleft))});
  TimeLeftText->SetText(timeleft > kUrgentSeconds ? line : "<color=orange>" + line + "</color>");
}

void ChooseSpotScene::ScheduleHostCheck() {
  hostcheckTime = Time::Now() + Random::Shared().Float(kShortestHostCheck, kLongestHostCheck);
}

Routine ChooseSpotScene::Open() {
  GetNode().Get<Fade>().Alpha = 0;
  GetNode().SetScale(0);
  co_await EaseTo(1, kGrowRate);
  // The easing only approaches its target and stops after a second, so the exact scale is set
  // here.
  GetNode().SetScale(1);
}

Routine ChooseSpotScene::FadeAway() {
  co_await EaseTo(0, kShrinkRate);
  GetNode().Destroy();
}

// Starts from the current opacity and scale, which lets a window closed while still opening shrink
// from where it is.
Routine ChooseSpotScene::EaseTo(float target, float scaleRate) {
  auto& fade = GetNode().Get<Fade>();
  for (float elapsed = 0; elapsed <= kEaseSeconds; elapsed += Time::Delta()) {
    fade.Alpha = Approach(fade.Alpha, target, kFadeRate);
    GetNode().SetScale(Approach(GetNode().Scale().x, target, scaleRate));
    co_await NextFrame();
  }
}

}  // namespace kib
