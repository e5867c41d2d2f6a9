#pragma once

#include <string>

namespace kib {

/// How a player's lines look in the menu chat. Colours are "#RRGGBB".
struct ChatBarStyle {
  int Index = 0;
  std::string Name;
  int UnlocksIn = 0;
  int Price = 0;
  /// One colour, or two joined by "/" for a gradient from left to right.
  std::string BackgroundColor;
  std::string NickForeground;
  std::string MessageForeground;
};

}  // namespace kib
