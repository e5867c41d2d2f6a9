/*
 * Lays out the four colour buttons from one table. Each entry supplies a word, a caption, a colour
 * and a corner; `ColorButton` turns it into an animated button, and `ColorButtons` ties its click
 * to the caller's callback.
 */
#include "match/color_buttons.hpp"

#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr Vec2 kButtonSize{136, 128};
constexpr float kLedge = 8;
constexpr float kRim = 5;

struct ColorChoice {
  const char* word;
  const char* captionKey;
  Color color;
  Vec2 corner;
};

// The corner decides where a button sits, so the order of rows does not matter to the layout. The
// word is both the node's name and the value passed to `onChosen`.
constexpr ColorChoice kChoices[] = {
    {"Red", "TURN_TO_R", Palette::Alert, Anchor::TopLeft},
    {"Green", "TURN_TO_G", Palette::Good, Anchor::TopRight},
    {"Blue", "TURN_TO_B", Palette::Info, Anchor::BottomLeft},
    {"Yellow", "TURN_TO_Y", Palette::Main, Anchor::BottomRight},
};

kit::Element ColorButton(const ColorChoice& choice, Action onClick) {
  // The player may recolour the buttons, so the caption brings a dark ground of its own.
  const kit::Element caption =
      kit::Overlay({kit::Heading(Tr(choice.captionKey)).FontSize(TypeScale::Hint).Centered().OneLine()})
          .Pad(Metrics::SmallGap, 0)
          .Background(Palette::Shade, Metrics::SmallRadius)
          .Dock(Anchor::Bottom, 40, {12, 0, 12, 12});
  const kit::Element face = kit::Box({caption})
                                .Background(choice.color, Metrics::ControlRadius)
                                .Outlined(Palette::Cream, kRim)
                                .Edit<Picture>([](Picture& picture) {
                                  // The shadow, moved down by 8, forms the ledge under the button.
                                  // It lies outside the button's own size.
                                  picture.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -kLedge}};
                                });
  return kit::AnimatedAround(face, std::move(onClick))
      .Named(choice.word)
      .Size(kButtonSize.x, kButtonSize.y)
      .At(choice.corner);
}

}  // namespace

kit::Element ColorButtons(std::function<void(const std::string& color)> onChosen) {
  kit::Elements buttons;
  for (const ColorChoice& choice : kChoices) {
    // Each button holds its own copy of the callback. Keeping only the pointer to the word is
    // enough, as it names a string literal.
    buttons.push_back(ColorButton(choice, [onChosen, word = choice.word] { onChosen(word); }));
  }
  // The extra 8 of height moves the rows apart, so that a full gap remains beneath the upper row's
  // ledge.
  return kit::Box(buttons).Named("Colors").Size(2 * kButtonSize.x + Metrics::Gap,
                                                2 * kButtonSize.y + Metrics::Gap + kLedge);
}

}  // namespace kib
