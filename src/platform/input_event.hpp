#pragma once

#include <string>
#include <variant>

#include "base/geometry.hpp"

namespace kib {

enum class PointerButton { Primary, Secondary, Middle };

/// Letters and digits have their ASCII codes (capitals), so `Key{'T'}` and `Key{'1'}` name them.
enum class Key : unsigned char {
  None,
  Escape,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  Alt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Space = ' ',
  Backquote = '`',
};

/// In pixels from the bottom left corner of the area that the game is drawn in.
struct PointerMoved {
  Vec2 position;
};
/// The mouse left the window or the finger was lifted; nothing is under the pointer until it moves again.
struct PointerLeft {};
struct ButtonChanged {
  PointerButton button;
  bool down;
};
/// Positive is away from the player.
struct WheelTurned {
  float notches;
};
/// A key that is held sends further downs.
struct KeyChanged {
  Key key;
  bool down;
};
struct TextTyped {
  std::string text;
};

using InputEvent = std::variant<PointerMoved, PointerLeft, ButtonChanged, WheelTurned, KeyChanged, TextTyped>;

}  // namespace kib
