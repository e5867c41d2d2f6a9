/*
 * Lays out the administrator's window: a light card with the record, and below it the field and
 * the buttons. Both halves store their elements in the component's fields, which LoadProfile fills
 * later. The closing animation defined here is the one that CloseClicked plays by name.
 */
#include "social/manage_player_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using Manager = ManagePlayerWindow;

// Has to stay below the half second after which CloseClicked destroys the window.
constexpr float kHideSeconds = 0.2f;

/// A light card, since the record's texts set their values in black.
kit::Element Record(Manager& window) {
  const kit::Element portrait = kit::Column({
      kit::Avatar(200).Into(window.Avatar),
      kit::Text().TextColor(Palette::Ground).Centered().Into(window.ProgressText),
      kit::ProgressBar(window.ProgressFill).Tint(Palette::Silver),
  });
  // The name stands in the caption's two empty lines.
  const kit::Element name =
      kit::Title().TextColor(Palette::Ground).OneLine().Dock(Anchor::Top, 68, {.top = 36}).Into(window.NickText);
  // The name is a child of the caption and not an entry of the column, so it takes up no room of
  // its own. If the caption lost its empty lines, the facts would run beneath the name.
  const kit::Element facts = kit::Column({
      kit::Text().TextColor(Palette::Selected).TopAligned().Into(window.CaptionText).Children({name}),
      kit::Divider().Tint(Palette::Silver),
      kit::Hint().TextColor(Palette::Selected).Into(window.SecretsText),
  });
  return kit::Tile({portrait.Width(220), facts.Grow()})
      .Tint(Palette::Cream)
      .Gap(Metrics::PanelPadding)
      .Pad(Metrics::ScreenMargin);
}

kit::Element Commands(Manager& window) {
  const auto command = [&window](const char* key, kit::Tone tone, void (Manager::*operation)()) {
    return kit::SmallButton(Tr(key), tone).Grow().ClickSound().OnClick(Bind(window, operation));
  };
  // The one field serves all the buttons: it holds a new name for renaming, a key for reading a
  // property, key=value for setting one, and a number of hours for the chat ban and the ban.
  return kit::Column({
      kit::Field(Tr("ADMIN_VALUE_PLACEHOLDER")).Named("Value").Into(window.NickInput),
      kit::Row({
          command("ADMIN_RENAME", kit::Tone::Selected, &Manager::UpdateNicknameClicked),
          command("ADMIN_GET_PROPERTY", kit::Tone::Quiet, &Manager::GetPropertyClicked),
          command("ADMIN_SET_PROPERTY", kit::Tone::Quiet, &Manager::SetPropertyClicked),
      }),
      kit::Row({
          command("ADMIN_CHAT_BAN", kit::Tone::Danger, &Manager::ChatBanClicked),
          command("ADMIN_BAN", kit::Tone::Danger, &Manager::BanClicked),
          command("ADMIN_IP_BAN", kit::Tone::Danger, &Manager::IPBanClicked),
      }),
  });
}

void BuildManagePlayer(Node& root) {
  auto& window = root.Add<Manager>();
  // The whole column of commands goes into AdminArea, so the simple form hides the field together
  // with the buttons.
  kit::Window(root,
              {.width = 1100, .title = kit::Title(Tr("ADMIN_TITLE")), .onClose = Bind(window, &Manager::CloseClicked)},
              kit::Column({Record(window), Commands(window).Into(window.AdminArea)}).Gap(Metrics::WideGap));
  root.Get<Animator>().Define("Hide").Alpha(root, {{0, 1}, {kHideSeconds, 0, Ease::In}});
}

const RegisteredTemplate kTemplate("ManagePlayerWindow", BuildManagePlayer);

}  // namespace
}  // namespace kib
