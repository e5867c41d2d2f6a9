#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "base/color.hpp"
#include "base/ref.hpp"

namespace kib {

class Label;
class Picture;

/// The background of a chat style, wherever one is shown: in the chats, on the side panel and in the shop.
struct ChatBar {
  /// One colour, or two joined by "/".
  static ChatBar Parse(std::string_view colors);

  /// Colours the picture, and keeps the labels that lie on it readable whatever their colours and tags. A label stays
  /// with the first bar that it was given.
  void Paint(Picture& background, std::initializer_list<Ref<Label>> labels) const;

  Color color;
  /// Where a gradient that starts with `color` ends.
  std::optional<Color> right;
};

}  // namespace kib
