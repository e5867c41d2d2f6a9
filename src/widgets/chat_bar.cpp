#include "widgets/chat_bar.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_surface.hpp"
#include "services/extensions.hpp"

namespace kib {

ChatBar ChatBar::Parse(std::string_view colors) {
  const std::size_t slash = colors.find('/');
  if (slash == colors.npos) return {Extensions::ToColor(colors), std::nullopt};
  return {Extensions::ToColor(colors.substr(0, slash)), Extensions::ToColor(colors.substr(slash + 1))};
}

void ChatBar::Paint(Picture& background, std::initializer_list<Ref<Label>> labels) const {
  background.SetColor(color);
  if (right) Extensions::TurnIntoHorizontalGradient(background, color, *right);
  for (const Ref<Label>& label : labels) {
    Node& node = label->GetNode();
    if (!node.TryGet<TextSurface>()) node.Add<TextSurface>(color, right.value_or(color));
  }
}

}  // namespace kib
