/*
 * Shows the menu's small notices: alerts, the unseen message and new item badges, one-time
 * introductions and the banner of a timed matchmaking event. SetMatchmakingEvent fills the banner
 * and stores the seconds left, and CountDownEvent must then be called every frame, as it subtracts
 * the frame time. The customize badge also drives a shaking routine, held in shake_ so that it can
 * be stopped.
 */
#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/main_menu.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"

namespace kib {
namespace {

constexpr float kShakeAngle = 5;
constexpr float kShakeSpeed = 100;
constexpr float kShakePause = 2;

// Zero hides the badge. Its first child must be the text that shows the number.
void ShowCount(Node& badge, int count) {
  badge.SetActive(count != 0);
  Extensions::SetText(badge.Child(0), std::to_string(count));
}

// Hours appear only from 3600 seconds on: 125 gives "02:05" and 3725 gives "1:02:05". Negative
// time counts as 0, which matters because CountDownEvent can step just below zero before it hides
// the banner.
std::string Countdown(double secondsLeft) {
  const auto seconds = static_cast<std::int64_t>(std::max(secondsLeft, 0.0));
  const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  return seconds < 3600 ? withinHour : fmt::format("{}:{}", seconds / 3600, withinHour);
}

}  // namespace

void MainMenu::ShowAlert(const std::string& message) { ShowAlert(MainMenuAlert::kBadNews, message); }

void MainMenu::ShowAlert(int color, const std::string& message) {
  if (disableAlert) return;
  menuAlert->SetActive(true);
  menuAlert->ShowAlert(color, message);
}

void MainMenu::UpdateMyMessagesCounter() {
  ExceptionReporter::Guarded("UpdateMyMessagesCounter()",
                             [this] { ShowCount(*MyMessagesCounter, Connection::UnseenMessages()); });
}

// Takes one id per call from the comma-separated list: "a,b" yields "a" and leaves "b". The last
// id has no comma, and erase stops at the string's end. An id already marked as seen is removed
// without showing the next one.
void MainMenu::IntroduceNext() {
  ExceptionReporter::Guarded("IntroduceNext()", [this] {
    const std::string id = ToIntroduce.substr(0, ToIntroduce.find(','));
    if (id.empty()) return;
    ToIntroduce.erase(0, id.size() + 1);
    if (Settings().GetInt(id) != 0) return;
    ResourceCache::Create("Introducing/" + id, Stage::Get("Canvas")).Stretch();
    Settings().SetInt(id, 1);
  });
}

void MainMenu::ToggleCustomizeAlert(int count) {
  ExceptionReporter::Guarded("ToggleCustomizeAlert()", [&] {
    ShowCount(*CustomizeNewIndicator, count);
    // Stopping first keeps two shakes from turning the button at once, and the angle is reset
    // because a stopped shake may leave it tilted.
    shake_.Stop();
    CustomizeButton->SetAngle(0);
    if (count != 0 && IsActive()) shake_ = StartRoutine(ShakeCustomizeButton());
  });
}

Routine MainMenu::ShakeCustomizeButton() {
  while (true) {
    // One shake swings 5, 10, 10 and 5, together 30, which takes about 0.3 seconds at speed 100.
    // The inner loop ends on exact equality, so it relies on MoveAtSpeed landing on the target.
    for (const float target : {kShakeAngle, -kShakeAngle, kShakeAngle, 0.0f}) {
      while (CustomizeButton->Angle() != target) {
        CustomizeButton->SetAngle(MoveAtSpeed(CustomizeButton->Angle(), target, kShakeSpeed));
        co_await NextFrame();
      }
    }
    co_await Seconds(kShakePause);
  }
}

void MainMenu::SetMatchmakingEvent(const std::string& title, const std::string& color, int secondsleft) {
  ExceptionReporter::Guarded("SetMatchmakingEvent()", [&] {
    Node& banner = *MatchmakingEventBanner;
    banner.Get<Picture>().SetColor(Extensions::ToColor(color));
    // Upper case comes first so that "mode" is found however it was written; the translated word
    // then keeps its own case.
    Extensions::SetText(banner.Child(0), Replace(ToUpper(title), "MODE", Translator::Get("TITLE_MODE")));
    MatchmakingTimeLeftText = banner.Child(1).Get<Label>();
    MatchmakingEventTimeLeft = secondsleft;
    banner.SetActive(true);
  });
}

void MainMenu::CountDownEvent() {
  if (MatchmakingEventTimeLeft <= 0) return MatchmakingEventBanner->SetActive(false);
  MatchmakingEventTimeLeft -= Time::Delta();
  MatchmakingTimeLeftText->SetText(Countdown(MatchmakingEventTimeLeft));
}

}  // namespace kib
