/*
 * Turns the frame's keystrokes into edits of the field. Step passes typed text to Insert and keys
 * to HandleKey, which edits, moves the caret or ends the focus, and hands Control combinations to
 * HandleShortcut. Moving and erasing share CaretAfter, so a key erases just as far as it would
 * travel.
 */
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "platform/platform.hpp"

namespace kib {

void TextInput::Step() {
  // The key that gave the field the focus is not typed into it.
  if (Time::FrameCount() == focusFrame_) return;

  // Commit runs after each stroke and not once a frame, so an Enter later in the same frame finds
  // the earlier typing committed.
  for (const InputEvent& stroke : Input::Keystrokes()) {
    // An earlier stroke may have ended the selection, so this is asked before each one.
    if (!IsSelected()) return;
    if (const auto* typed = std::get_if<TextTyped>(&stroke)) {
      Insert(typed->text);
    } else if (const auto* key = std::get_if<KeyChanged>(&stroke)) {
      HandleKey(key->key);
    }
    Commit();
  }
}

void TextInput::HandleKey(Key key) {
  const bool extend = Input::IsHeld(Key::Shift);
  switch (key) {
    case Key::Escape:
      return Blur();
    case Key::Enter:
      if (rules_.multiLine) return Insert("\n");
      Blur();
      // A listener may change the field's text, so the event carries a copy.
      return OnSubmit.Raise(std::string(text_));
    case Key::Backspace:
      return editor_.EraseTo(CaretAfter(Key::Left));
    case Key::Delete:
      return editor_.EraseTo(CaretAfter(Key::Right));
    case Key::Left:
    case Key::Right:
      // Without Shift an arrow only collapses the selection: with 2 to 5 selected, Left goes to 2
      // and Right to 5.
      if (editor_.HasSelection() && !extend) {
        return MoveCaret(key == Key::Left ? editor_.SelectionStart() : editor_.SelectionEnd());
      }
      [[fallthrough]];
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
      return MoveCaret(CaretAfter(key), extend);
    default:
      // Control with Alt is how some keyboards type further characters.
      if (Input::IsHeld(Key::Control) && !Input::IsHeld(Key::Alt)) HandleShortcut(key);
  }
}

void TextInput::HandleShortcut(Key key) {
  // A masked field gives nothing to the clipboard, but can still be pasted into.
  const bool canCopy = editor_.HasSelection() && rules_.content != TextContent::Masked;
  if (key == Key{'A'}) {
    SelectAll();
  } else if (key == Key{'V'}) {
    Insert(ThisDevice().Clipboard());
  } else if (canCopy && (key == Key{'C'} || key == Key{'X'})) {
    ThisDevice().SetClipboard(editor_.SelectedText());
    if (key == Key{'X'}) editor_.EraseTo(editor_.Caret());
  }
}

int TextInput::CaretAfter(Key key) const {
  const bool far = Input::IsHeld(Key::Control);
  if (key == Key::Left || key == Key::Right) {
    const int direction = key == Key::Left ? -1 : 1;
    // The plain step is not clamped here: Left from caret 0 gives -1.
    return far ? editor_.WordEdge(direction) : editor_.Caret() + direction;
  }

  const bool backwards = key == Key::Up || key == Key::Home;
  // With no lines to move among, Up acts as Home and Down as End.
  if (far || !rules_.multiLine || !label_) return backwards ? 0 : editor_.Length();

  const Rect caret = label_->CaretRect(editor_.Caret());
  // The target is found by probing a point on the label. For a caret 20 high, Down probes 20 lower
  // and Up 20 higher, as y grows upwards. Home and End go sideways by the label's whole width,
  // which passes the line's end from wherever the caret stands.
  const Vec2 step = key == Key::Up || key == Key::Down ? Vec2{0, -caret.height} : Vec2{label_->GetNode().Size().x, 0};
  return label_->IndexAt(caret.Center() + (backwards ? -step : step));
}

}  // namespace kib
