/*
 * Builds the confetti and the window on earning coins ahead of their use and leaves references to
 * them in the game's controller.
 */
#include "menu/menu_overlays_view.hpp"

#include "menu/vok_game.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"

namespace kib {

void AddMenuOverlays(Node& canvas, VokGame& game) {
  kit::Add(canvas, kit::Shower(kit::Confetti()).Named("Confetti").Hidden().Into(game.confetti));

  game.HowToEarnCoinsObject = kit::Add(canvas, kit::Box().Named("HowToEarnCoins").Hidden());
  // The same handler serves the window's own close control and the button at the bottom, so both
  // ways out run the same controller code.
  const Action close = Bind(game, &VokGame::HowToEarnCoinsCloseClicked);
  // Starts without a text; the controller reaches the label through HowToEarnCoinsText.
  const kit::Element ways = kit::Text().Tint(Palette::Main).TopAligned().Edit<Label>([](Label& label) {
    label.EditStyle().lineHeight = 1.5f;
  });
  const kit::Element content = kit::Column({
      kit::Hint(Tr("EARNCOINS_DESCRIPTION")),
      kit::Well({ways.Into(game.HowToEarnCoinsText)})
          .Pad({.left = Metrics::PanelPadding, .top = Metrics::WideGap, .right = Metrics::PanelPadding}),
      kit::MainButton(Tr("BTN_CLOSE")).ClickSound().OnClick(close),
  });
  kit::Window(*game.HowToEarnCoinsObject,
              {.width = 1160, .title = kit::Title(Tr("EARNCOINS_CAPTION")), .onClose = close},
              content.Gap(Metrics::WideGap));
}

}  // namespace kib
