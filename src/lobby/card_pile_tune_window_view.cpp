/*
 * Builds the window's nodes, inactive at first, and fills the component's references through Into
 * while the elements are applied.
 */
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/lobby_views.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {

CardPileTuneWindow& AddCardPileWindow(Node& canvas) {
  using namespace kit;
  Node& root = canvas.AddChild("CardPileTuneWindow");
  root.SetActive(false);
  auto& window = root.Add<CardPileTuneWindow>();
  window.PropertyRow = Template("PropertyRow", [](Node& row) { Apply(row, SliderRow("")); });
  // The rows start hidden to match `loading`, which starts as true: the first Show asks for the
  // state already recorded, so ToggleLoading returns without touching either node.
  const Element rows = Overlay({
      List().Gap(Metrics::SmallGap).Into(window.Scroll).Hidden().Into(window.RowsContent),
      Spinner().Into(window.Spinner),
  });
  const Element reset = QuietButton("", "restore")
                            .Into(window.ButtonResetText)
                            .ClickSound()
                            .OnClick(Bind(window, &CardPileTuneWindow::DefaultClicked));
  Window(root, {.width = 1120, .height = 840, .title = Title().Into(window.CaptionTitle)},
         Column({rows.Grow(), reset}));
  return window;
}

}  // namespace kib
