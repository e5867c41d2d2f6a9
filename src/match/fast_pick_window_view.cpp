/*
 * Builds the window's node tree and registers it as a template. The component is added first,
 * because the elements then store the holder and the labels in it and bind the button's click to
 * it.
 */
#include "match/fast_pick_window.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kWindowWidth = 1480;
/// Around the fan, for its tilted ends and for a lifted card.
constexpr Insets kFanMargin{48, 96, 48, 48};
constexpr float kButtonWidth = 620;

void BuildFastPickWindow(Node& root) {
  auto& window = root.Add<FastPickWindow>();
  const kit::Element hand = kit::Box({kit::Box().Named("Blocker").Fill()})
                                .Named("Offer")
                                .Fill(kFanMargin)
                                .With([](Node& node) { node.Add<QXCardHolder>().rect = node; })
                                .Into(window.holder);
  // In `TextsForTranslation` the title must come ahead of this caption, since the component takes
  // them as front and back. The button is declared first here but stands below the title in the
  // column.
  const kit::Element button = RandomChoiceButton(window)
                                  .Width(kButtonWidth)
                                  .Into(window.TextsForTranslation)
                                  .OnClick(Bind(window, &FastPickWindow::RandomPickButtonClicked));
  // The well is one card high plus the top and bottom margins that the hand's box gives up, which
  // leaves the fan a full card's height.
  kit::Window(root, {.width = kWindowWidth, .closeButton = false},
              kit::Column({
                  kit::Title().Centered().OneLine().Into(window.TextsForTranslation),
                  kit::Box({hand})
                      .Background(Palette::Well, Metrics::ControlRadius)
                      .Height(kFanMargin.top + QXCard::kSize.y + kFanMargin.bottom),
                  kit::Row({button}).AlignX(Align::Center).Pad({0, Metrics::SmallGap, 0, 0}),
              }));
}

// Constructing this object registers the builder under its name; nothing else here calls it.
const RegisteredTemplate kTemplate("FastPickWindow", BuildFastPickWindow);

}  // namespace
}  // namespace kib
