/*
 * Builds the node tree of the escape menu and registers it under the name that
 * `Connection::ShowEscapeMenu` opens. The tree fills the references that `ESCMenu` works with: the
 * dimmer becomes `Group`, the panel `Buttons` and the badge `MessagesCounter`. Clicks are bound to
 * the component's methods.
 */
#include "services/windows/esc_menu.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kWidth = 640;

// Builds one of the four actions and adds its reference to `ButtonTexts`, so the order of the
// entries matters there.
kit::Element Entry(ESCMenu& menu, const kit::Element& button, std::string name, void (ESCMenu::*action)()) {
  return button.Named(std::move(name)).OnClick(Bind(menu, action)).Into(menu.ButtonTexts);
}

void BuildEscapeMenu(Node& root) {
  auto& menu = root.Add<ESCMenu>();
  // Starts hidden; `UpdateMyMessagesCounter` reveals it when there are unseen messages.
  const kit::Element counter = kit::Badge().At(Anchor::Right, {-Metrics::WideGap, 0}).Hidden();
  const kit::Element panel = kit::Panel({
      kit::Row({kit::Title(Tr("ESC_TITLE")).Grow(),
                kit::IconButton("close").Named("Close").OnClick(Bind(menu, &ESCMenu::Hide))}),
      Entry(menu, kit::QuietButton(Tr("ESC_FRIENDLIST"), "people"), "Friends", &ESCMenu::FriendsClicked),
      Entry(menu, kit::QuietButton(Tr("ESC_MESSAGES"), "mail"), "Messages", &ESCMenu::MessagesClicked)
          .Children({counter.Into(menu.MessagesCounter)}),
      Entry(menu, kit::QuietButton(Tr("ESC_OPTIONS"), "settings"), "Options", &ESCMenu::OptionsClicked),
      Entry(menu, kit::DangerButton(Tr("ESC_LEAVE"), "exit_to_app"), "Leave", &ESCMenu::LeaveClicked),
  });
  // Opacity and scale start at 0, the values from which `ESCMenu::Show` animates up to 1. Without
  // that call the menu stays invisible.
  kit::Apply(root, kit::Dimmer().Faded(0).Into(menu.Group));
  kit::Add(root, panel.Gap(Metrics::WideGap).Width(kWidth).At(Anchor::Center).Scaled(0).Into(menu.Buttons));
}

const RegisteredTemplate kTemplate("ESCMenu", BuildEscapeMenu);

}  // namespace
}  // namespace kib
