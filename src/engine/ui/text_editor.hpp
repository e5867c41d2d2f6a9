#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kib {

enum class TextContent { Standard, Digits, Masked };

struct TextRules {
  TextContent content = TextContent::Standard;
  /// In characters; 0 for none.
  int limit = 0;
  bool multiLine = false;
  /// Whether the sprite tags that code puts into the text show as their pictures.
  bool showsSprites = false;
};

/// A text being edited, with its caret and selection. Positions count characters.
class TextEditor {
 public:
  const std::u32string& Characters() const { return characters_; }
  int Length() const { return static_cast<int>(characters_.size()); }
  /// Takes the text as it is, and puts the caret at its end.
  void Reset(std::string_view text);

  int Caret() const { return caret_; }
  /// With `extend`, the selection runs from where it began to the new place.
  void MoveCaret(int position, bool extend = false);
  /// The start of the word before the caret (`direction` -1), or the end of the word after it (1).
  int WordEdge(int direction) const;

  int SelectionStart() const { return std::min(caret_, anchor_); }
  int SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  std::string SelectedText() const;

  /// Replaces the selection with as much of the text as the rules allow.
  void Insert(std::string_view text, const TextRules& rules);
  /// Erases the selection or, without one, what lies between the caret and `position`.
  void EraseTo(int position);

 private:
  std::u32string characters_;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace kib
