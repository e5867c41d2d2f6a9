/*
 * Builds the "MessageBox" template in code and later adjusts its width. BuildMessageBox stores the
 * caption, message and two buttons in the fields of the component and leaves the group at alpha 0,
 * so an instance is invisible until its alpha is raised. Buttons appended later come from a
 * template that shares InRow with the fixed ones.
 */
#include "services/windows/message_box.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kLeastRowWidth = 760;
constexpr float kMostRowWidth = 1360;

kit::Element InRow(const kit::Element& button) {
  return button.Grow().OneLine().With(
      [](Node& node) { node.Child("Face").Get<Layout>().EditStyle().padding = Insets::Sides(Metrics::WideGap, 0); });
}

void BuildAppendedButton(Node& root) { kit::Apply(root, InRow(kit::QuietButton().Capitals(false))); }

void BuildMessageBox(Node& root) {
  auto& box = root.Add<MessageBox>();
  box.ButtonTemplate = Template("Button", BuildAppendedButton);
  root.Add<Canvas>();
  const kit::Element buttons = kit::Row({
      InRow(kit::MainButton()).Named("Yes").Into(box.YesButton),
      InRow(kit::QuietButton()).Named("No").Into(box.NoButton),
  });
  const kit::Element content = kit::Column({
      kit::Title().Centered().Named("Caption").Into(box.Caption),
      kit::Text()
          .FontSize(TypeScale::Button)
          .Centered()
          .TextColor(Palette::SoftText)
          .Named("Message")
          .Into(box.Message),
      buttons.Pad(0, Metrics::WideGap).Width(kLeastRowWidth),
  });
  kit::StillWindow(root, {}, content.Gap(Metrics::WideGap));
  box.Group = root.Get<Fade>();
  box.Group->Alpha = 0;
}

const RegisteredTemplate kTemplate("MessageBox", BuildMessageBox);

}  // namespace

void MessageBox::FitToButtons() {
  // A measured width of 900 is kept, 500 becomes 760 and 2000 becomes 1360; a row without a
  // measurement counts as 0 and gets 760.
  const float width = std::clamp(ButtonRow().Get<Layout>().MeasureWidth().value_or(0), kLeastRowWidth, kMostRowWidth);
  FixWidth(ButtonRow(), width);
  FixWidth(GetNode().Child("Panel"), width * kButtonsScaleUp + 2 * Metrics::PanelPadding);
}

}  // namespace kib
