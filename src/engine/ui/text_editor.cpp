/*
 * Holds the text as UTF-32, so a position is an index into it, and the selection as the stretch
 * between caret_ and anchor_. Each edit ends in MoveCaret, which keeps the caret within the text
 * and, unless extending, brings the anchor to it.
 */
#include "engine/ui/text_editor.hpp"

#include "base/text.hpp"

namespace kib {
namespace {

bool IsAllowed(char32_t character, const TextRules& rules) {
  constexpr char32_t kDelete = 0x7f;
  if (rules.content == TextContent::Digits) return character >= '0' && character <= '9';
  return character == '\n' || (character >= ' ' && character != kDelete);
}

}  // namespace

void TextEditor::Reset(std::string_view text) {
  characters_ = ToUtf32(text);
  MoveCaret(Length());
}

void TextEditor::MoveCaret(int position, bool extend) {
  caret_ = std::clamp(position, 0, Length());
  if (!extend) anchor_ = caret_;
}

int TextEditor::WordEdge(int direction) const {
  int position = caret_;
  // Passes over spaces first, then over the word. In "ab cd", going right from 2 gives 5, and
  // going left from 5 gives 3.
  for (const bool overSpace : {true, false}) {
    for (;; position += direction) {
      const int next = direction < 0 ? position - 1 : position;
      if (next < 0 || next >= Length() || IsWhiteSpace(characters_[next]) != overSpace) break;
    }
  }
  return position;
}

std::string TextEditor::SelectedText() const {
  return FromUtf32(characters_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::Insert(std::string_view text, const TextRules& rules) {
  std::u32string added;
  for (char32_t character : ToUtf32(text)) {
    if (character == '\t' || (character == '\n' && !rules.multiLine)) character = ' ';
    if (IsAllowed(character, rules)) added += character;
  }
  // Text of which nothing is allowed leaves the selection alone.
  if (added.empty()) return;

  // Without a selection this erases nothing. It comes before the limit, so that the replaced
  // characters make room.
  EraseTo(caret_);
  if (rules.limit > 0) added = added.substr(0, std::max(0, rules.limit - Length()));
  characters_.insert(caret_, added);
  MoveCaret(caret_ + static_cast<int>(added.size()));
}

void TextEditor::EraseTo(int position) {
  // Selecting up to the position, which MoveCaret clamps, lets one erasure serve both cases.
  if (!HasSelection()) MoveCaret(position, true);
  const int start = SelectionStart();
  characters_.erase(start, SelectionEnd() - start);
  MoveCaret(start);
}

}  // namespace kib
