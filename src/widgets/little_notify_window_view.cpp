/*
 * Builds the template that `LittleNotifyWindow::Show` creates by name: a stretched root with the
 * canvas, and the popup on its first child. That function looks for the popup at `Child(0)`, so
 * nothing may be added to the root before it.
 */
#include "theme/kit.hpp"
#include "theme/layers.hpp"
#include "widgets/little_notify_window.hpp"

namespace kib {
namespace {

void BuildLittleNotifyWindow(Node& root) {
  root.Stretch();
  root.Add<Canvas>(Layer::MessageBox);
  Node& node = root.AddChild("Window");
  auto& window = node.Add<LittleNotifyWindow>();
  const kit::Element texts = kit::Column({
      kit::Title().FontSize(TypeScale::Large).Capitals(false).Centered().Into(window.CaptionText),
      kit::Text().TextColor(Palette::SoftText).Centered().Into(window.DescriptionText),
  });
  window.WindowTransform = kit::Window(
      node, {.width = 820, .closeButton = false},
      kit::Row({kit::Image().Into(window.IconImage), texts.AlignY(Align::Center).Grow()}).Gap(Metrics::WideGap));
}

const RegisteredTemplate kTemplate("LittleNotifyWindow", BuildLittleNotifyWindow);

}  // namespace
}  // namespace kib
