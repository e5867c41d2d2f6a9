#pragma once

#include <string>

#include "engine/ui/control.hpp"
#include "engine/ui/text_editor.hpp"

namespace kib {

class Label;
class ScrollBar;

/// A field to type in. It has the keys while it is the selected control.
class TextInput : public Control {
 public:
  explicit TextInput(const TextRules& rules = {}) : rules_(rules) {}

  /// The label shows the text, and is moved within its parent, which should clip, to keep the caret in view.
  void SetLabel(Label& label);
  /// For several lines; the bar runs `Downwards`.
  void SetBar(ScrollBar& bar);
  ScrollBar* Bar() const;

  const std::string& Text() const { return text_; }
  /// The rules bind only the player. Raises `OnChanged` when the text changes; the caret then goes to the end.
  void SetText(const std::string& text);

  const TextRules& Rules() const { return rules_; }
  void SetContent(TextContent content);
  void SetLimit(int characters) { rules_.limit = characters; }

  void Focus();
  void Blur();
  bool TakesText() const override { return true; }

  const TextEditor& Editor() const { return editor_; }
  void MoveCaret(int position, bool extend = false);
  void MoveCaretToEnd() { MoveCaret(editor_.Length()); }
  void SelectAll();

  /// Shown while the text is empty.
  Ref<Label> Placeholder;

  Event<const std::string&> OnChanged;
  /// Enter in a field of one line, after the focus has ended.
  Event<const std::string&> OnSubmit;
  Event<> OnFocused;
  Event<> OnBlurred;

 protected:
  void Step() override;
  void Animate() override;
  void OnSelected() override;
  void OnDeselected() override;

 private:
  class Marks;

  void OnPressed(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  void HandleKey(Key key);
  void HandleShortcut(Key key);
  int CaretAfter(Key key) const;
  void Insert(std::string_view text);
  void Commit();
  void RefreshLabel();
  float Overflow() const;
  void RevealCaret();

  TextRules rules_;
  TextEditor editor_;
  std::string text_;
  Ref<Label> label_;
  Ref<ScrollBar> bar_;
  float scroll_ = 0;
  bool caretMoved_ = false;
  float blinkStart_ = 0;
  std::int64_t focusFrame_ = -1;
};

}  // namespace kib
