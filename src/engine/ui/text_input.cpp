/*
 * Joins a TextEditor, which holds the characters, to a Label that shows them. Commit derives text_
 * from the editor, refreshes the label and raises OnChanged. Caret moves, the wheel and the bar
 * leave their wishes in caretMoved_ and scroll_, and Animate clamps the scroll and applies it to
 * the label's offsets. Editor positions are handed to the label unconverted, so the label must
 * show one character for each one in the editor.
 */
#include "engine/ui/text_input.hpp"

#include "base/text.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/sprite_characters.hpp"

namespace kib {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.3f;
constexpr float kWheelStep = 60;
constexpr char32_t kMask = U'•';

}  // namespace

/// Draws the caret and the selection over the label on its node.
class TextInput::Marks final : public Graphic {
 public:
  explicit Marks(TextInput& input) : input_(input) {}

  void Paint(Painter& painter) override {
    if (!input_ || !input_->IsSelected()) return;
    const Label& label = *input_->label_;
    const TextEditor& editor = input_->editor_;
    if (editor.HasSelection()) {
      for (const Rect& line : label.SelectionRects(editor.SelectionStart(), editor.SelectionEnd())) {
        painter.FillRect(line, label.GetColor().WithAlpha(kSelectionAlpha));
      }
    } else if (Repeat(Time::Now() - input_->blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2) {
      // Shown for the first half of each blink, counted from the last move, so a caret that has
      // just moved is visible.
      const Rect caret = label.CaretRect(editor.Caret());
      painter.FillRect({caret.x, caret.y, kCaretWidth, caret.height}, label.GetColor());
    }
  }

 private:
  Ref<TextInput> input_;
};

void TextInput::SetLabel(Label& label) {
  label_ = label;
  TextStyle& style = label.EditStyle();
  style.rich = rules_.showsSprites;
  // Upper casing or an ellipsis could change the number of characters shown, and the caret would
  // then be drawn in the wrong place.
  style.upperCase = style.ellipsis = false;
  style.minSize = 0;
  style.wrap = rules_.multiLine;
  style.verticalAlign = rules_.multiLine ? VerticalAlign::Top : VerticalAlign::Middle;
  label.GetNode().Stretch();
  // Marks sit on the label's own node, so they scroll with the text.
  label.GetNode().Add<Marks>(*this);
  RefreshLabel();
}

void TextInput::SetBar(ScrollBar& bar) {
  bar_ = bar;
  bar.SetHandleSize(1);
  bar.OnChanged.Add(*this, [this](float value) { scroll_ = Clamp01(value) * Overflow(); });
}

ScrollBar* TextInput::Bar() const { return bar_.Get(); }

void TextInput::SetText(const std::string& text) {
  if (text == text_) return;
  // Reset does not apply the rules, so text set by code may exceed the limit.
  editor_.Reset(rules_.showsSprites ? SpriteCharacters::FromTags(text) : text);
  Commit();
}

void TextInput::SetContent(TextContent content) {
  // Text already entered is not filtered again; only the way it is shown can change.
  rules_.content = content;
  RefreshLabel();
}

void TextInput::Focus() {
  if (IsRunning() && IsInteractable()) Input::Select(this);
}

void TextInput::Blur() {
  if (IsSelected()) Input::Select(nullptr);
}

void TextInput::MoveCaret(int position, bool extend) {
  editor_.MoveCaret(position, extend);
  // Scrolling to the caret waits for Animate, so several moves in a frame cost one reveal.
  caretMoved_ = true;
  blinkStart_ = Time::Now();
}

void TextInput::SelectAll() {
  // The first move sets the anchor at the start, and the second extends from there, leaving the
  // caret at the end.
  MoveCaret(0);
  MoveCaret(editor_.Length(), true);
}

void TextInput::Animate() {
  if (!label_) return;
  // The flag is cleared even when the input is not selected, so an old move does not scroll the
  // text later. Revealing comes before the clamp below, which corrects its result.
  if (std::exchange(caretMoved_, false) && IsSelected()) RevealCaret();

  const float overflow = Overflow();
  scroll_ = std::clamp(scroll_, 0.0f, overflow);
  Node& text = label_->GetNode();
  // Only the edge where the text starts is pushed out, the left one or the top one; the opposite
  // edge stays.
  text.SetOffsets({rules_.multiLine ? 0 : -scroll_, 0}, {0, rules_.multiLine ? scroll_ : 0});

  if (!bar_) return;
  const float view = text.Parent().Size().y;
  bar_->SetHandleSize(overflow > 0 ? view / (view + overflow) : 1);
  // Set silently, or the bar's handler would write scroll_ back.
  bar_->SetValueSilently(overflow > 0 ? scroll_ / overflow : 0);
}

void TextInput::OnSelected() {
  focusFrame_ = Time::FrameCount();
  MoveCaretToEnd();
  OnFocused.Raise();
}

void TextInput::OnDeselected() {
  // Drops the selection through the editor itself, so no reveal is asked for.
  editor_.MoveCaret(editor_.Caret());
  if (!rules_.multiLine) scroll_ = 0;
  OnBlurred.Raise();
}

void TextInput::OnPressed(const PointerEvent& event) {
  if (label_) MoveCaret(label_->IndexAt(ToLocal(label_->GetNode(), event.position)), Input::IsHeld(Key::Shift));
}

void TextInput::OnDragBegin(const PointerEvent& event) {
  if (!Accepts(event)) event.Pass();
}

void TextInput::OnDrag(const PointerEvent& event) {
  if (label_ && IsSelected()) MoveCaret(label_->IndexAt(ToLocal(label_->GetNode(), event.position)), true);
}

void TextInput::OnWheel(const PointerEvent& event) {
  if (!rules_.multiLine || Overflow() <= 0) return event.Pass();
  // May leave the range here; Animate clamps it before use.
  scroll_ -= event.wheel * kWheelStep;
}

void TextInput::Insert(std::string_view text) {
  TextRules rules = rules_;
  if (rules.showsSprites && rules.limit > 0) {
    // A sprite counts towards the limit with the whole length of its tag.
    const int hidden = Length(SpriteCharacters::ToTags(editor_.Characters())) - editor_.Length();
    // With a limit of 20 and one "<sprite=7>" of 10 characters, 9 are hidden and the limit becomes
    // 11, which leaves room for 10 more. It stays at 1 or more because 0 would mean no limit.
    rules.limit = std::max(1, rules.limit - hidden);
  }
  editor_.Insert(text, rules);
}

void TextInput::Commit() {
  // Extending to where the caret already is keeps a selection, but restarts the blink and asks for
  // a reveal.
  MoveCaret(editor_.Caret(), true);
  const std::string text =
      rules_.showsSprites ? SpriteCharacters::ToTags(editor_.Characters()) : FromUtf32(editor_.Characters());
  // text_ is stored first because RefreshLabel reads it. Listeners get the local copy, which stays
  // the same even if one of them sets another text.
  if (std::exchange(text_, text) == text) return;
  RefreshLabel();
  OnChanged.Raise(text);
}

void TextInput::RefreshLabel() {
  const bool masked = rules_.content == TextContent::Masked;
  const std::string shown = rules_.showsSprites ? SpriteCharacters::ToRichText(editor_.Characters()) : text_;
  // One mask character for each one in the editor keeps caret positions valid. Masking wins over
  // sprites.
  if (label_) label_->SetText(masked ? FromUtf32(std::u32string(editor_.Length(), kMask)) : shown);
  if (Placeholder) Placeholder->SetActive(text_.empty());
}

float TextInput::Overflow() const {
  if (!label_) return 0;
  const Rect box = label_->GetNode().LocalRect();
  const Vec2 view = label_->GetNode().Parent().Size();
  // The caret's place after the last character marks the end of the text. On a single line its
  // width is added, so that it still fits at the far end.
  const Rect end = label_->CaretRect(editor_.Length());
  return std::max(0.0f, rules_.multiLine ? box.Max().y - end.y - view.y : end.x + kCaretWidth - box.x - view.x);
}

void TextInput::RevealCaret() {
  const Rect box = label_->GetNode().LocalRect();
  const Vec2 view = label_->GetNode().Parent().Size();
  const Rect caret = label_->CaretRect(editor_.Caret());
  const float start = rules_.multiLine ? box.Max().y - caret.Max().y : caret.x - box.x;
  const float slack = rules_.multiLine ? view.y - caret.height : view.x - kCaretWidth;
  // Scrolls no further than needed. In a view 200 wide the slack is 197: a caret at 500 moves the
  // scroll from 0 to 303, and one at 50 then brings it back to 50. The outer limit wins, so a view
  // smaller than the caret shows the caret's start.
  scroll_ = std::min(std::max(scroll_, start - slack), start);
}

}  // namespace kib
