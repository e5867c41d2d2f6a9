/*
 * Builds the friend list window and its rows, and registers the window. The builders set up the
 * first state, in which only the spinner shows, and fill the references through which the list
 * component later reveals its rows or the notice for an empty list.
 */
#include "social/friend_row.hpp"
#include "social/qx_friend_list.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// Both buttons are built for each row; AddFriend then destroys the invite button where no quick
// invitation is possible.
void BuildRow(Node& root) {
  auto& row = root.Add<FriendRow>();
  row.Build({
      kit::SmallButton(Tr("FR_BUTTON_INVITE")).Named("FastInvite").ClickSound().Into(row.FastInviteButton),
      kit::IconButton("delete").Named("Delete").ClickSound().Into(row.DeleteButton),
  });
}

kit::Element NoFriendsNotice() {
  return kit::Column({
                         kit::Emoji("👋", 128),
                         kit::Heading(Tr("FR_NO_FRIENDS_CAPTION")).FontSize(TypeScale::Large).Centered(),
                         kit::Text(Tr("FR_NO_FRIENDS_DESCRIPTION")).TextColor(Palette::Hint).Centered(),
                     })
      .Named("NoFriends")
      .AlignY(Align::Center)
      .Pad(Metrics::PanelPadding, 0);
}

void BuildFriendList(Node& root) {
  auto& list = root.Add<QXFriendList>();
  list.RowTemplate = Template("Friend", BuildRow);
  const kit::Element title = kit::Row({
      kit::Title(Tr("FR_TITLE")).OneLine().Grow().Into(list.CaptionText),
      kit::SmallButton(Tr("ADDFRIEND_BTN_SEARCH"), kit::Tone::Main, "person_add")
          .Named("Search")
          .ClickSound()
          .OnClick(Bind(list, &QXFriendList::SearchClicked)),
  });
  // Only a build for a desktop store, which has friends of its own, would show this.
  const kit::Element banner = kit::Tile({kit::Icon("info"), kit::Hint(Tr("FR_STEAM_FRIENDS_BANNER")).Grow()});
  // Three layers share the space. DrawFriends shows the list and hides the spinner when it is
  // done, and RefreshCaption decides about the notice. The list element fills three references:
  // its scroll view, the content node that becomes the parent of the rows, and its own node to
  // switch on.
  const kit::Element pages = kit::Overlay({
      kit::List().Into(list.Scroll).ContentInto(list.Rows).Into(list.LoadedContent).Hidden(),
      NoFriendsNotice().Into(list.NoFriends).Hidden(),
      kit::Spinner().At(Anchor::Center).Into(list.Spinner),
  });
  kit::Window(root, {.width = 900, .height = 780, .title = title},
              kit::Column({banner.Into(list.SteamInfoBanner).Hidden(), pages.Grow()}));
  // The list is scrolled up as the show animation starts; ScrollTop ignores the call while the
  // window is closing.
  root.Get<Animator>().Define(kit::kWindowShowClip).OnStart(Bind(list, &QXFriendList::ScrollTop));
}

const RegisteredTemplate kTemplate("QXFriendList", BuildFriendList);

}  // namespace
}  // namespace kib
