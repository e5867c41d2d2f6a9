#include "widgets/ui_slider.hpp"

#include <fmt/format.h>

#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "lobby/create_lobby_content.hpp"
#include "platform/arithmetic.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr float kLowestPitch = 0.8f;
constexpr int kEndlessMinutes = 15;

std::string FormatTime(float value) {
  const int wholeSeconds = RoundToInt(value * 1000.0) / 1000;
  const int minutes = wholeSeconds / 60 % 60;
  const int seconds = wholeSeconds % 60;
  if (minutes == kEndlessMinutes) return Translator::Get("TIME_ENDLESS_ROUND");
  if (minutes <= 0) return seconds > 0 ? fmt::format(" {} S", seconds) : "";
  if (seconds > 0) return fmt::format("{} M {} S", minutes, seconds);
  return fmt::format("{} {}", minutes, minutes == 1 ? Translator::Get("ONE_MINUTE") : Translator::Get("MORE_MINUTES"));
}

}  // namespace

void UISlider::SliderChanged() {
  if (std::exchange(sliderchanged, true)) {
    const float max = slider->Range().max;
    SoundSystem::PlayClickSound(kLowestPitch + (max > 0 ? slider->Value() / max : 0));
  }
  ReloadText();
}

void UISlider::ReloadText() {
  const std::string value = FormatFloat(slider->Value());
  if (displayformat == kTimeFormat) {
    display->SetText(FormatTime(slider->Value()));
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
  if (!Input::WasReleased(PointerButton::Primary) || !std::exchange(sawPress_, false)) return;
  if (slider->Value() == lastvalue) return;
  OnSliderUpdated.Raise();
  if (!ItemName.empty()) CreateLobbyContent::o->SliderChanged(*this);
}

void UISlider::Animate() {
  // A press on the track moves the handle before `Step` sees that press, so the value is noted ahead of it.
  if (!sawPress_) lastvalue = slider->Value();
}

}  // namespace kib
