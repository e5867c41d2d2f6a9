/*
 * Shows queued announcements one after another, fading each in and out. AppendMessage starts the
 * ticker when it is idle; from then on Step times the line, fades it out and has NextMessage take
 * the following one. The queue is static and outlives the component, while the timer and the fade
 * belong to the instance.
 */
#include "menu/boards/phone_activity.hpp"

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr float kShowSeconds = 5;
constexpr float kFadeSeconds = 2;
constexpr float kFadeRate = 3;
constexpr float kDimmestBullet = 0.1f;
constexpr float kPulseDepth = 0.2f;
constexpr float kPulseSpeed = 0.35f;

}  // namespace

void PhoneActivity::AppendMessage(const std::string& message) {
  if (!instance) return;
  if (Messages.size() >= kMaxMessages) Messages.pop_front();
  Messages.push_back(message);
  // An active bullet means a line is on show, and its fade-out will reach the new message in turn.
  // In an inactive scene node the message just stays queued.
  if (instance->BulletIndicator->IsActive() || !instance->GetNode().IsActiveInScene()) return;
  instance->Group->Alpha = 0;
  instance->NextMessage();
}

void PhoneActivity::NextMessage() {
  ActualMessageElapsed = 0;
  ShowLine(!Messages.empty());
  if (Messages.empty()) return;
  MessageText->SetText(ToUpper(Messages.front()));
  Messages.pop_front();
  RestartRoutine(fade_, FadeInOut(1, {}));
}

// A line has 5 seconds from NextMessage, its fade-in included, then about 2 more to fade out
// before the next.
void PhoneActivity::Step() {
  ActualMessageElapsed += Time::Delta();
  if (ActualMessageElapsed > kShowSeconds) {
    ActualMessageElapsed = 0;
    RestartRoutine(fade_, FadeInOut(0, Bind(*this, &PhoneActivity::NextMessage)));
  }
  ShowLine(Group->Alpha > 0);
  BulletIndicator->SetColor(
      Palette::White.WithAlpha(kDimmestBullet + PingPong(Time::Now() * kPulseSpeed, kPulseDepth)));
}

Routine PhoneActivity::FadeInOut(float newAlpha, Action afterAction) {
  for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
    Group->Alpha = Approach(Group->Alpha, newAlpha, kFadeRate);
    co_await EndOfFrame();
  }
  // Approach may stop short of the target, so the exact value is set at the end; ShowLine depends
  // on alpha reaching 0.
  Group->Alpha = newAlpha;
  // Comes last because NextMessage restarts fade_, the handle of this same routine.
  if (afterAction) afterAction();
}

void PhoneActivity::ShowLine(bool shown) {
  MessageText->SetActive(shown);
  BulletIndicator->SetActive(shown);
}

}  // namespace kib
