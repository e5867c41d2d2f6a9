/*
 * Lays out the administrators' player window and its row template, and registers the window under
 * its name. The window's fields are filled while the layout is built, so the handler on the search
 * field is added last.
 */
#include "social/admin_players_window.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kAvatarSize = 64;

void BuildRow(Node& root) {
  // `AddRow` finds the name, date and avatar by their position here, so their order must stay. The
  // avatar is anchored at the left, and the left padding keeps the text clear of it: its 64 units
  // and a gap on either side.
  kit::Apply(root, kit::Tile({
                                 kit::Heading().OneLine().Grow(),
                                 kit::Hint().OneLine(),
                                 kit::Avatar(kAvatarSize).At(Anchor::Left, {Metrics::Gap, 0}),
                             })
                       .Pad({.left = kAvatarSize + 2 * Metrics::Gap, .right = Metrics::WideGap})
                       .Height(Metrics::ControlHeight)
                       .OnStillClick({}));
}

void BuildAdminPlayers(Node& root) {
  auto& window = root.Add<AdminPlayersWindow>();
  window.PlayerItemTemplate = Template("Player", BuildRow);
  const auto search = Bind(window, &AdminPlayersWindow::SearchClicked);
  kit::Window(root, {.width = 1000, .height = 900, .title = kit::Title(Tr("ADMIN_PLAYERS")).Into(window.CaptionText)},
              kit::Column({
                              kit::Row({
                                  kit::Field(Tr("ADMIN_SEARCH_PLACEHOLDER")).Named("Query").Into(window.SearchField),
                                  kit::RoundButton("search", kit::Tone::Main).Named("Search").OnClick(search),
                              }),
                              kit::List().Into(window.Scroll),
                          })
                  .Gap(Metrics::WideGap));
  // Submitting does what the button does. The submitted text is ignored, because `SearchClicked`
  // reads the field itself.
  window.SearchField->OnSubmit.Add([search](const std::string&) { search(); });
}

const RegisteredTemplate kTemplate("ManageAllWindow", BuildAdminPlayers);

}  // namespace
}  // namespace kib
