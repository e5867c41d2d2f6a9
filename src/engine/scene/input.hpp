#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "base/ref.hpp"
#include "platform/input_event.hpp"

namespace kib {

class Component;

/// The state of the pointer and the keys in this frame, and the one selected control.
class Input {
 public:
  static bool WasPressed(PointerButton button);
  static bool IsHeld(PointerButton button);
  static bool WasReleased(PointerButton button);
  static bool WasPressed(Key key);
  static bool IsHeld(Key key);
  static bool WasReleased(Key key);
  static float Wheel();
  /// This frame's key downs (repeats too) and typed texts, in their order.
  static const std::vector<InputEvent>& Keystrokes();

  /// In pixels from the bottom left corner.
  static Vec2 PointerScreenPosition();
  static Vec2 PointerCanvasPosition();
  static Vec2 PointerWorldPosition();

  /// A press outside the selected control's node ends the selection, and so does hiding it.
  static Component* Selected();
  static void Select(Component* control);
  /// Whether the selected control takes text.
  static bool IsTyping();

 private:
  friend class Pointer;
  friend class Stage;

  struct Switches {
    void Set(unsigned index, bool down);
    std::bitset<256> held, pressed, released;
  };

  static Input& Current();
  /// Takes queued events up to the first change of a button, so that a press and its release never share a frame.
  void BeginFrame();

  std::deque<InputEvent> queue_;
  Switches buttons_;
  Switches keys_;
  std::vector<InputEvent> keystrokes_;
  Vec2 position_;
  bool pointerPresent_ = false;
  float wheel_ = 0;
  Ref<Component> selected_;
};

}  // namespace kib
