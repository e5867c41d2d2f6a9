#include "menu/qx_main_menu.hpp"
#include "menu/qx_main_menu_button.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

kit::Element Wording() { return kit::Heading().FontSize(TypeScale::Button).Centered().OneLine(); }

void BuildButton(Node& root) {
  auto& button = root.Add<QXMainMenuButton>();
  const kit::Element highlight =
      kit::Shape(Palette::Main, Metrics::ControlRadius)
          .Children({Wording().Tint(Palette::OnMain).Fill(Insets::Sides(Metrics::Gap)).Into(button.ActiveText)});
  kit::Apply(root, kit::Shape(Palette::Quiet, Metrics::ControlRadius)
                       .Height(Metrics::ControlHeight)
                       .Solid()
                       .Children({
                           Wording().Fill(Insets::Sides(Metrics::Gap)).Into(button.InactiveText),
                           highlight.Fill().Hidden().Into(button.ActiveObject),
                       }));
}

}  // namespace

kit::Element MainButtonList() {
  return kit::Box().Named("MainMenuButtons").With([](Node& root) {
    auto& list = root.Add<QXMainMenu>();
    list.ButtonTemplate = Template("MainMenuButton", BuildButton);
    kit::Add(root, kit::Scroller(kit::Column().Pad(Metrics::ScreenMargin, Metrics::Gap).Gap(Metrics::WideGap))
                       .Fill()
                       .ContentInto(list.ScrollContent));
  });
}

}  // namespace kib
