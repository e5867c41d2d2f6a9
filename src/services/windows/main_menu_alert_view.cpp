#include "services/windows/main_menu_alert.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

/// Clear of the player bar. A long text takes two lines.
constexpr float kWidth = 660;
constexpr float kRim = 4;

}  // namespace

kit::Element AlertStrip(bool autoHide) {
  return kit::Box().Hidden().Named("Alert").With([autoHide](Node& root) {
    auto& alert = root.Add<MainMenuAlert>();
    alert.AutoHide = autoHide;
    alert.MenuColors = {Palette::Alert, Palette::Good};
    alert.Speed = 320;
    // The strip's colour is only a rim, since names bring colours of their own.
    const kit::Element face = kit::Shape(Palette::Panel, kFullyRound).Fill({kRim, kRim, kRim, kRim});
    const kit::Element text = kit::Heading().Centered().Grow().Height(Metrics::Target - Metrics::Gap);
    kit::Apply(root, kit::Pill({face, text.Into(alert.MessageText)})
                         .Into(alert.BackgroundShape)
                         .Pad(Metrics::ScreenMargin, 0)
                         .Size(kWidth, Metrics::Target)
                         .At(Anchor::Top, {0, MainMenuAlert::kHiddenY})
                         .Pivot(Anchor::Center));
    alert.MessageText->EditStyle().ellipsis = true;
    alert.BackgroundShape->TakesHits = false;
  });
}

}  // namespace kib
