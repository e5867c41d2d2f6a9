#include <algorithm>

#include "engine/ui/layout.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

/// Of a short text; a longer one widens the strip as far as its parent allows, and only then shrinks.
constexpr float kLeastWidth = 660;
constexpr float kRim = 4;

/// Keeps the message on its one line: the strip is as wide as the message needs, within its parent.
class FitsItsMessage final : public Component {
 private:
  void Animate() override {
    const MainMenuAlert& alert = GetNode().Get<MainMenuAlert>();
    Node& strip = GetNode();
    // What is beside the message in the strip: its padding, and a button that it may have.
    const float beside = strip.Size().x - alert.MessageText->GetNode().Size().x;
    const float wanted = alert.MessageText->MeasureWidth().value_or(0) + beside;
    const float room = strip.Parent().Size().x - 2 * Metrics::SmallGap;
    const float width = std::clamp(wanted, std::min(kLeastWidth, room), room);
    if (width != strip.Size().x) FixWidth(strip, width);
  }
};

}  // namespace

kit::Element AlertStrip(bool autoHide) {
  return kit::Box().Hidden().Named("Alert").With([autoHide](Node& root) {
    auto& alert = root.Add<MainMenuAlert>();
    alert.AutoHide = autoHide;
    alert.MenuColors = {Palette::Alert, Palette::Good};
    alert.Speed = 320;
    // The strip's colour is only a rim, since names bring colours of their own.
    const kit::Element face = kit::Shape(Palette::Panel, kFullyRound).Fill({kRim, kRim, kRim, kRim});
    const kit::Element text = kit::Heading().Centered().OneLine().Grow().Height(Metrics::Target - Metrics::Gap);
    kit::Apply(root, kit::Pill({face, text.Into(alert.MessageText)})
                         .Into(alert.BackgroundShape)
                         .Pad(Metrics::ScreenMargin, 0)
                         .Size(kLeastWidth, Metrics::Target)
                         .At(Anchor::Top, {0, MainMenuAlert::kHiddenY})
                         .Pivot(Anchor::Center)
                         .Attach<FitsItsMessage>());
    alert.BackgroundShape->TakesHits = false;
  });
}

}  // namespace kib
