/*
 * Turns queued platform events into one steady state of pointer and keys per frame. `BeginFrame`
 * drops the last frame's presses, releases, strokes and wheel, then takes events until one more
 * would blur their order; the rest wait in the queue. The static readers answer from the current
 * stage's input, so they agree with each other until the next `BeginFrame`.
 */
#include "engine/scene/input.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/stage.hpp"

namespace kib {
namespace {

template <class Enum>
unsigned Index(Enum value) {
  return static_cast<unsigned>(value);
}

}  // namespace

bool Input::WasPressed(PointerButton button) { return Current().buttons_.pressed[Index(button)]; }
bool Input::IsHeld(PointerButton button) { return Current().buttons_.held[Index(button)]; }
bool Input::WasReleased(PointerButton button) { return Current().buttons_.released[Index(button)]; }
bool Input::WasPressed(Key key) { return Current().keys_.pressed[Index(key)]; }
bool Input::IsHeld(Key key) { return Current().keys_.held[Index(key)]; }
bool Input::WasReleased(Key key) { return Current().keys_.released[Index(key)]; }
float Input::Wheel() { return Current().wheel_; }
const std::vector<InputEvent>& Input::Keystrokes() { return Current().keystrokes_; }

Vec2 Input::PointerScreenPosition() { return Current().position_; }
Vec2 Input::PointerCanvasPosition() { return Stage::ScreenToCanvas(Current().position_); }
Vec2 Input::PointerWorldPosition() { return PointerCanvasPosition() / kCanvasUnitsPerWorldUnit; }

Component* Input::Selected() { return Current().selected_.Get(); }

// The selection changes before either control is told, so `OnDeselected` already sees the new one.
// It may itself select something else, and then `control` is not told.
void Input::Select(Component* control) {
  Component* previous = Selected();
  if (previous == control) return;
  Current().selected_ = control;
  if (previous) Guard([&] { previous->OnDeselected(); });
  if (control && Selected() == control) Guard([&] { control->OnSelected(); });
}

bool Input::IsTyping() { return Selected() && Selected()->TakesText(); }

Input& Input::Current() { return *Stage::Current().input_; }

void Input::Switches::Set(unsigned index, bool down) {
  // A repeated down finds the key already held and is no new press, though `BeginFrame` still
  // lists it as a stroke.
  if (held[index] != down) (down ? pressed : released)[index] = true;
  held[index] = down;
}

void Input::BeginFrame() {
  buttons_ = {.held = buttons_.held};
  keys_ = {.held = keys_.held};
  keystrokes_.clear();
  wheel_ = 0;

  // A press and a release queued together take two frames: the press ends the loop and the release
  // stays queued.
  while (!queue_.empty() && buttons_.pressed.none() && buttons_.released.none()) {
    InputEvent& event = queue_.front();
    if (const auto* moved = std::get_if<PointerMoved>(&event)) {
      position_ = moved->position;
      pointerPresent_ = true;
    } else if (std::holds_alternative<PointerLeft>(event)) {
      pointerPresent_ = false;
    } else if (const auto* button = std::get_if<ButtonChanged>(&event)) {
      // A press may take the focus from the field that these strokes were meant for.
      if (!keystrokes_.empty()) break;
      buttons_.Set(Index(button->button), button->down);
    } else if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
      wheel_ += wheel->notches;
    } else if (const auto* key = std::get_if<KeyChanged>(&event)) {
      // A modifier must still read as held in the frame of the stroke that it modified.
      if (!key->down && !keystrokes_.empty()) break;
      // For Shift down, A down, A up, Shift up, one frame takes both downs and the next takes both
      // ups.
      keys_.Set(Index(key->key), key->down);
      if (key->down) keystrokes_.push_back(event);
    } else {
      keystrokes_.push_back(std::move(event));
    }
    queue_.pop_front();
  }
}

}  // namespace kib
