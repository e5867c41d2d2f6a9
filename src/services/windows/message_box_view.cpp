#include "services/windows/message_box.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildAppendedButton(Node& root) { kit::Apply(root, kit::QuietButton().Capitals(false).Grow()); }

void BuildMessageBox(Node& root) {
  auto& box = root.Add<MessageBox>();
  box.ButtonTemplate = Template("Button", BuildAppendedButton);
  root.Add<Canvas>();
  kit::StillWindow(
      root, {.width = 900},
      kit::Column({
                      kit::Title().Centered().Named("Caption").Into(box.Caption),
                      kit::Text().Centered().TextColor(Palette::SoftText).Named("Message").Into(box.Message),
                      kit::Spacer(0),
                      kit::Row({
                                   kit::MainButton().Named("Yes").Grow().Into(box.YesButton),
                                   kit::QuietButton().Named("No").Grow().Into(box.NoButton),
                               })
                          .Gap(Metrics::WideGap),
                  })
          .Gap(Metrics::WideGap));
  box.Group = root.Get<Fade>();
  box.Group->Alpha = 0;
}

const RegisteredTemplate kTemplate("MessageBox", BuildMessageBox);

}  // namespace
}  // namespace kib
