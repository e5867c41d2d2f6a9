#pragma once

#include <optional>
#include <string_view>

#include "base/color.hpp"

namespace kib {

class Picture;

/// The background of a chat style, wherever one is shown: in the chats, on the side panel and in the shop.
struct ChatBar {
  /// One colour, or two joined by "/".
  static ChatBar Parse(std::string_view colors);

  /// Colours the picture. The labels on it keep the style's own colours, which are what a player buys.
  void Paint(Picture& background) const;

  Color color;
  /// Where a gradient that starts with `color` ends.
  std::optional<Color> right;
};

}  // namespace kib
