/*
 * Follows a slider in two ways: each change refreshes the label and may click, while the owner and
 * the lobby hear only of a finished press that changed the value. `Animate` notes the value before
 * a press, and `Step` compares it at the release.
 */
#include "widgets/ui_slider.hpp"

#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "platform/arithmetic.hpp"
#include "services/sound_system.hpp"
#include "widgets/time_text.hpp"

namespace kib {
namespace {

constexpr float kLowestPitch = 0.8f;

}  // namespace

void UISlider::SliderChanged() {
  // The first change is silent and only sets the flag.
  if (std::exchange(sliderchanged, true)) {
    const float max = slider->Range().max;
    // The pitch rises with the value: 0 of 10 gives 0.8, 5 gives 1.3 and 10 gives 1.8.
    SoundSystem::PlayClickSound(kLowestPitch + (max > 0 ? slider->Value() / max : 0));
  }
  ReloadText();
}

void UISlider::ReloadText() {
  const std::string value = FormatFloat(slider->Value());
  if (displayformat == kTimeFormat) {
    // Rounding to milliseconds first keeps a value a hair under 90 from being cut to 89 seconds.
    const int milliseconds = RoundToInt(slider->Value() * 1000.0);
    display->SetText(TimeText(milliseconds / 1000));
  } else if (RealValueComputeLogic.empty()) {
    display->SetText(Replace(displayformat, "%n", value));
  } else {
    Guard([&] {
      const int shown = EvaluateInteger(Replace(RealValueComputeLogic, "%n", value));
      display->SetText(Replace(displayformat, "%n", std::to_string(shown)));
    });
  }
}

void UISlider::Step() {
  if (Input::WasPressed(PointerButton::Primary) && slider->IsPressed()) sawPress_ = true;
  // The flag is cleared only on a release, and a release whose press began elsewhere is ignored.
  if (!Input::WasReleased(PointerButton::Primary) || !std::exchange(sawPress_, false)) return;
  if (slider->Value() == lastvalue) return;
  OnSliderUpdated.Raise();
  if (!ItemName.empty()) ReportToLobby();
}

void UISlider::Animate() {
  // A press on the track moves the handle before `Step` sees that press, so the value is noted ahead of it.
  if (!sawPress_) lastvalue = slider->Value();
}

}  // namespace kib
