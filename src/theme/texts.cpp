/*
 * Makes the theme's text elements, which share one helper and differ in name, size, weight and
 * colour.
 */
#include "theme/texts.hpp"

#include "engine/ui/label.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"

namespace kib::kit {
namespace {

/// The share of its size that a text may shrink to.
constexpr float kLeastSize = 0.6f;

Element Styled(const char* name, const Caption& caption, float size, FontWeight weight, Color color) {
  // The heaviest weight also brings capitals. The least size follows the full one: a title of 52
  // may shrink to 31.2.
  const TextStyle style{
      .size = size, .weight = weight, .minSize = size * kLeastSize, .upperCase = weight == FontWeight::Black};
  // Captures copies, since the lambda may outlive this call. Of `name` only the pointer is copied,
  // so it must be a literal or live as long.
  return Element().With([=](Node& node) {
    node.SetName(name);
    SetCaption(node.Add<Label>("", style, color), caption);
  });
}

}  // namespace

Element Display(const Caption& caption) {
  return Styled("Display", caption, TypeScale::Display, FontWeight::Black, Palette::Text).Centered();
}

Element Title(const Caption& caption) {
  return Styled("Title", caption, TypeScale::Title, FontWeight::Black, Palette::Text);
}

Element Heading(const Caption& caption) {
  return Styled("Heading", caption, TypeScale::Body, FontWeight::Black, Palette::Text);
}

Element Text(const Caption& caption) {
  return Styled("Text", caption, TypeScale::Body, FontWeight::Bold, Palette::SoftText);
}

Element Hint(const Caption& caption) {
  return Styled("Hint", caption, TypeScale::Hint, FontWeight::Bold, Palette::Hint);
}

}  // namespace kib::kit
