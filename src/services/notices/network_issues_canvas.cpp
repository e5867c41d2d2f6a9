/*
 * Builds the reconnecting window and registers the builder as a template, so that the window can
 * be created by name.
 */
#include "services/notices/network_issues_canvas.hpp"

#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

void BuildNetworkIssuesCanvas(Node& root) {
  root.Add<Canvas>(Layer::NetworkIssues);
  auto& overlay = root.Add<NetworkIssuesCanvas>();
  // Without a close button the window offers the player no control to dismiss it, so whoever opens
  // it has to take it away.
  kit::Window(root, {.width = 820, .closeButton = false},
              kit::Column({
                              kit::Box({kit::Spinner(168), kit::Icon("wifi_off", 80).Tint(Palette::Warm)}).Size(168),
                              kit::Title(Tr("CON_ISSUES_CAPT")).Centered().Into(overlay.CaptionText),
                              kit::Text(Tr("CON_ISSUES_DESC"))
                                  .Tint(Palette::Hint)
                                  .Centered()
                                  .Into(overlay.DescriptionText),
                          })
                  .Gap(Metrics::WideGap));
}

// A namespace-scope object, so the registration needs no explicit call.
const RegisteredTemplate kTemplate("NetworkIssuesCanvas", BuildNetworkIssuesCanvas);

}  // namespace
}  // namespace kib
