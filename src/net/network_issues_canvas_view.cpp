/*
 * Builds the overlay for a lost connection and registers its builder under the component's own
 * name: a dimmer, then a panel at the top with an icon, two translated texts and a spinner.
 */
#include "net/network_issues_canvas.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

void BuildNetworkIssuesCanvas(Node& root) {
  auto& overlay = root.Add<NetworkIssuesCanvas>();
  root.Stretch();
  root.Add<Canvas>(Layer::NetworkIssues);
  root.Add<Fade>().TakesHits = false;

  // Built ahead of the panel that nests it. `Into` ties the two labels to the component's fields.
  const kit::Element texts = kit::Column({
      kit::Title(Tr("CON_ISSUES_CAPT")).OneLine().Into(overlay.CaptionText),
      kit::Text(Tr("CON_ISSUES_DESC")).TextColor(Palette::SoftText).Into(overlay.DescriptionText),
  });
  kit::Add(root, kit::Dimmer());
  kit::Add(root, kit::Panel({kit::Row({
                                          kit::Icon("wifi_off", 96).Tint(Palette::Alert),
                                          texts.Gap(Metrics::SmallGap).Grow(),
                                          kit::Spinner(),
                                      })
                                 .Gap(Metrics::PanelPadding)})
                     .Width(1040)
                     .At(Anchor::Top, {0, -Metrics::ScreenMargin}));
}

// A namespace-scope object: its constructor registers the template during static initialisation,
// so nothing has to call into here.
const RegisteredTemplate kTemplate(NetworkIssuesCanvas::kName, BuildNetworkIssuesCanvas);

}  // namespace
}  // namespace kib
