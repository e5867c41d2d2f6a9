/*
 * Eases the stage's background towards an aim colour, `actualColor`, a little at each `Step`.
 * `ChangeColor`, `ToggleAutochange` and the timer in `Step` only move the aim, so the visible
 * colour follows gradually. `BackgroundChanger` is separate: it cross-fades the menu and end
 * pictures over several frames.
 */
#include "services/background.hpp"

#include <array>
#include <optional>

#include "base/log.hpp"
#include "base/random.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"

namespace kib {
namespace {

struct NamedColor {
  const char* name;
  Color color;
};

/// In the order of `Vok::CardColor`.
constexpr std::array<NamedColor, 4> Colors{{
    {"Blue", Color::Bytes(21, 112, 128)},
    {"Yellow", Color::Bytes(128, 127, 21)},
    {"Red", Color::Bytes(128, 21, 54)},
    {"Green", Color::Bytes(21, 128, 54)},
}};

constexpr float kSecondsPerColor = 4;
constexpr float kDarkestChannel = 0.1f;
// A share of the remaining distance per step, not per second: about half of it is left after 23
// steps.
constexpr float kDriftPerFrame = 0.03f;
constexpr float kCrossFadeSeconds = 2;
constexpr float kCrossFadeRate = 3;

// `at` throws for a value outside 0 to 3 instead of reading past the table.
const NamedColor& Lookup(Vok::CardColor color) { return Colors.at(static_cast<std::size_t>(color)); }

}  // namespace

void Background::Start() {
  if (instance) instance->GetNode().Destroy();
  instance = this;
  actualColor = Lookup(Vok::CardColor::Blue).color;
}

void Background::Step() {
  // The timer advances only while `autoChange` is on, so switching it off and on again resumes the
  // old count.
  if (autoChange && (changeTimer += Time::Delta()) >= kSecondsPerColor) {
    changeTimer = 0;
    const auto channel = [] { return Random::Shared().Float(kDarkestChannel, 1); };
    actualColor = {channel(), channel(), channel()};
  }
  Stage& stage = Stage::Current();
  stage.Background = Lerp(stage.Background, actualColor, kDriftPerFrame);
  // The next frame comes nearer by the same share, unless the colour may pick a new aim before it: no frame is longer
  // than the longest the game takes.
  const bool aimStays = !autoChange || changeTimer + Time::kLongestFrame < kSecondsPerColor;
  // This forecast must use the same formula as the step above, or it would differ from the next
  // frame's colour.
  stage.NextBackground = aimStays ? std::optional(Lerp(stage.Background, actualColor, kDriftPerFrame)) : std::nullopt;
}

void Background::OnDestroyed() {
  // Without the veil the bright colour would show in the next scene.
  if (instance == this) {
    Stage::Current().Background = {0, 0, 0};
    Stage::Current().NextBackground.reset();
  }
}

// Switching on keeps the present aim until the timer runs out; switching off aims at red at once.
void Background::ToggleAutochange(bool on) {
  autoChange = on;
  if (!on) actualColor = Lookup(Vok::CardColor::Red).color;
}

void Background::ChangeColor(Vok::CardColor color) {
  const NamedColor& target = Lookup(color);
  Log::Debug("Changing bg color: {}", target.name);
  // Otherwise the timer in `Step` would soon replace the chosen colour with a random one.
  autoChange = false;
  actualColor = target.color;
}

Routine Background::BackgroundChanger(bool toEnd) {
  const Ref<Fade> coming = toEnd ? endBg : menuBg;
  const Ref<Fade> going = toEnd ? menuBg : endBg;
  coming->SetActive(true);
  going->SetActive(true);
  for (float elapsed = 0; elapsed <= kCrossFadeSeconds; elapsed += Time::Delta()) {
    coming->Alpha = Approach(coming->Alpha, 1, kCrossFadeRate);
    going->Alpha = Approach(going->Alpha, 0, kCrossFadeRate);
    co_await EndOfFrame();
  }
  // The loop ends by time, not by alpha, so the exact end values are set here.
  coming->Alpha = 1;
  going->Alpha = 0;
  going->SetActive(false);
}

}  // namespace kib
