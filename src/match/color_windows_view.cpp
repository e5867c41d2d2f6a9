/*
 * Builds two windows around the same colour panel and registers each under its template name
 * during static initialisation. The chooser hands the colour to its component and is animated by
 * clips, while the dialog sends the colour itself and is animated by its component.
 */
#include "match/color_buttons.hpp"
#include "match/dialog_select_color.hpp"
#include "match/qx_color_chooser.hpp"
#include "net/connection.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kClipSeconds = 0.2f;
constexpr float kSmallZoom = 0.85f;

kit::Element ColorPanel(std::function<void(const std::string&)> onChosen) {
  return kit::Panel({kit::Heading(Tr("TURN_CHOOSE_COLOR")).Centered(), ColorButtons(std::move(onChosen))})
      .Gap(Metrics::WideGap)
      .At(Anchor::Center);
}

void BuildColorChooser(Node& root) {
  auto& chooser = root.Add<QXColorChooser>();
  // The panel must exist before the clips are defined, since they scale it.
  Node& panel = kit::Add(root, ColorPanel(Bind(chooser, &QXColorChooser::ColorChosen)));
  auto& animator = root.Add<Animator>();
  animator.Define(QXColorChooser::kShowClip)
      .Alpha(root, {{0, 0}, {kClipSeconds, 1, Ease::Out}})
      .Scale(panel, {{0, kSmallZoom}, {kClipSeconds, 1, Ease::Back}});
  // The reverse of the show clip; `OnClose` is tied to its end, after the fade has finished.
  animator.Define(QXColorChooser::kCloseClip)
      .Alpha(root, {{0, 1}, {kClipSeconds, 0, Ease::In}})
      .Scale(panel, {{0, 1}, {kClipSeconds, kSmallZoom, Ease::In}})
      .OnEnd(Bind(chooser, &QXColorChooser::OnClose));
}

void BuildColorDialog(Node& root) {
  auto& dialog = root.Add<DialogSelectColor>();
  const auto choose = dialog.WhileAlive([&dialog](const std::string& color) {
    Connection::Send("ColorChoose", color);
    dialog.HideAnim();
  });
  // Zero opacity and scale are the state from which `DialogSelectColor` grows on its first
  // showing.
  kit::Apply(root, ColorPanel(choose).Faded(0).Scaled(0));
}

const RegisteredTemplate kChooser("QXColorChooser", BuildColorChooser);
const RegisteredTemplate kDialog("DialogSelectColor", BuildColorDialog);

}  // namespace
}  // namespace kib
