/*
 * Drives the tutorial panel's message and progress bar with two independent routines. A new text
 * or step restarts its own routine, so it replaces a change still under way. Apart from them, Step
 * fades the card under the message in or out by whether the label has text.
 */
#include "table/tutorial/how_to_play_canvas.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr float kFadeSpeed = 3;
constexpr float kFillRate = 10;
constexpr float kFillSeconds = 1;

}  // namespace

void HowToPlayCanvas::Start() { ContinueText->SetText(Translator::Get("BTN_CONTINUE")); }

void HowToPlayCanvas::Step() {
  MessageCard->Alpha = MoveAtSpeed(MessageCard->Alpha, MessageText->Text().empty() ? 0 : 1, kFadeSpeed);
}

void HowToPlayCanvas::ChangeText(std::string newText, bool continueEnabled) {
  ContinueButton->SetActive(continueEnabled);
  RestartRoutine(textThread, ChangeTextRoutine(std::move(newText)));
}

void HowToPlayCanvas::ChangeStepProgress(int step, int totalSteps) {
  RestartRoutine(progressThread, ChangeStepProgressRoutine(step, totalSteps));
}

Routine HowToPlayCanvas::ChangeTextRoutine(std::string newText) {
  for (float alpha = 1; alpha > 0; alpha -= kFadeSpeed * Time::Delta()) {
    MessageText->SetAlpha(alpha);
    co_await EndOfFrame();
  }
  // Swapped only once the old text has faded out, a third of a second after the start.
  MessageText->SetText(ToUpper(newText));
  for (float alpha = 0; alpha < 1; alpha += kFadeSpeed * Time::Delta()) {
    MessageText->SetAlpha(alpha);
    co_await EndOfFrame();
  }
  // After a long frame the last value of the fade may be far too faint to read.
  MessageText->SetAlpha(1);
}

Routine HowToPlayCanvas::ChangeStepProgressRoutine(int step, int totalSteps) {
  // The bar never gets narrower than 74: step 1 of 10 would give about 52 and is raised, while
  // step 5 gives about 259.
  const float width = std::max(step * kFullFillWidth / totalSteps, kLeastFillWidth);
  ProgressText->SetText(fmt::format("{}/{}", step, totalSteps));
  // The easing runs for a fixed second, whether or not the bar has reached its width by then.
  for (float elapsed = 0; elapsed <= kFillSeconds; elapsed += Time::Delta()) {
    const Vec2 size = ProgressFillTransform->Size();
    ProgressFillTransform->SetSize({Approach(size.x, width, kFillRate), size.y});
    co_await EndOfFrame();
  }
}

}  // namespace kib
