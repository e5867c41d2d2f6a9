#pragma once

#include <string>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Label;
class Picture;

/// A line of the match's chat, ready to be shown.
struct MatchChatLine {
  std::string text;
  Color color;
};

/// One line on a band of its colour, in the chat log and in the console.
class MatchChatRow final : public Component {
 public:
  static Template MakeTemplate();

  void Paint(const std::string& text, Color color);
  /// Shrinks, then cuts off, a text that would take more than two lines in a row of this width.
  void LimitHeight(float width);

  Ref<Picture> Band;
  Ref<Label> Message;
};

}  // namespace kib
