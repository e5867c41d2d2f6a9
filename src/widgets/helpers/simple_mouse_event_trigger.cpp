/*
 * Passes presses and releases on its node on as two events, each preceded by a click sound when
 * those are enabled.
 */
#include "widgets/helpers/simple_mouse_event_trigger.hpp"

#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr float kReleasePitch = 1.5f;

}  // namespace

void SimpleMouseEventTrigger::OnPointerDown(const PointerEvent&) {
  if (EnableButtonSoundEffects) SoundSystem::PlayClickSound();
  PointerDown.Raise();
}

void SimpleMouseEventTrigger::OnPointerUp(const PointerEvent&) {
  // A pitch of its own sets the release apart from the press.
  if (EnableButtonSoundEffects) SoundSystem::PlayClickSound(kReleasePitch);
  PointerUp.Raise();
}

}  // namespace kib
