/*
 * Reads the one or two colours of a chat style and paints them on a picture, flat or as a
 * horizontal gradient.
 */
#include "widgets/chat_bar.hpp"

#include "engine/ui/picture.hpp"
#include "services/extensions.hpp"

namespace kib {

ChatBar ChatBar::Parse(std::string_view colors) {
  const std::size_t slash = colors.find('/');
  if (slash == colors.npos) return {Extensions::ToColor(colors), std::nullopt};
  // Splits at the first slash only; any later one stays in the text of the right colour.
  return {Extensions::ToColor(colors.substr(0, slash)), Extensions::ToColor(colors.substr(slash + 1))};
}

void ChatBar::Paint(Picture& background) const {
  background.SetColor(color);
  if (right) Extensions::TurnIntoHorizontalGradient(background, color, *right);
}

}  // namespace kib
