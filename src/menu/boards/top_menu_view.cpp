/*
 * Builds the leaderboard side panel, the templates of its rows, and a compact leaderboard for
 * narrow use. Each builder first adds a component to the node and then describes the elements, as
 * Into stores references to the finished parts in that component's fields. Portrait and PlayerTile
 * are the shared pieces of the rows. BuildTopMenu leaves the captions empty for
 * MainMenu::TranslateLayouts, and the friend rows get their texts, colours and click handlers in
 * TopMenu::DrawFriend.
 */
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/boards/improved_tops.hpp"
#include "menu/boards/little_top_object.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/boards/top_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "social/friend_status.hpp"
#include "theme/kit.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr float kAvatar = 60;
/// How far the list may be pulled past its end.
constexpr float kMinScroll = -0.05f;

// The dot sits on the avatar's lower right corner, with an outline in the panel's colour to set it
// apart from the picture. Its first colour is a placeholder until the row's owner sets one.
kit::Element Portrait(Ref<Picture>& avatar, Ref<Picture>& dot) {
  return kit::Box(
             {
                 kit::Avatar(kAvatar).Into(avatar),
                 kit::Circle(Palette::Hint, 22).Outlined(Palette::Panel).At(Anchor::BottomRight, {4, -2}).Into(dot),
             })
      .Size(kAvatar);
}

kit::Element PlayerName() { return kit::Heading().FontSize(TypeScale::Hint).OneLine(); }

/// The host chooses the row's colours, so the counter brings its own ground.
kit::Element PlayerTile(const kit::Element& portrait, Ref<Label>& name, Ref<Label>& wins) {
  const kit::Element counter = kit::Overlay({kit::Heading().FontSize(TypeScale::Small).OneLine().Into(wins)})
                                   .Background(Palette::Dimmer, kFullyRound)
                                   .Pad(Metrics::Gap, Metrics::SmallGap);
  // The name takes the width that is left, which keeps the counter at the far end of the row.
  return kit::Tile({portrait, PlayerName().Grow().Into(name), counter}).Pad(12, Metrics::SmallGap);
}

// The click handler is empty because the template does not know the player; whoever fills the row
// has to bind it.
void BuildTopRow(Node& root) {
  auto& row = root.Add<TopRow>();
  kit::Apply(root,
             PlayerTile(Portrait(row.Avatar, row.OnlineDot), row.Name, row.Wins).Into(row.Background).OnStillClick({}));
}

// Unlike the other two rows, this one handles its own click, so the handler is bound to the
// component here.
void BuildCompactRow(Node& root) {
  auto& row = root.Add<LittleTopObject>();
  kit::Apply(root, PlayerTile(Portrait(row.AvatarSprite, row.OnlineSprite), row.NickText, row.WinsText)
                       .Into(row.BackgroundSprite)
                       .OnStillClick(Bind(row, &LittleTopObject::Clicked)));
}

void BuildFriendRow(Node& root) {
  auto& row = root.Add<TopFriendRow>();
  // The icon has no sprite yet. DrawFriend sets the sprite, its native size and its scale
  // together, so the button can change its action without being rebuilt.
  const kit::Element action =
      kit::Circle(Palette::Selected, Metrics::Target).Children({kit::Image().Into(row.ActionIcon)});
  kit::Apply(root, kit::Tile({
                                 Portrait(row.Avatar, row.StatusDot),
                                 kit::Column({PlayerName().Into(row.Name),
                                              kit::Hint().FontSize(TypeScale::Small).OneLine().Into(row.Status)})
                                     .Gap(0)
                                     .Grow(),
                                 kit::AnimatedAround(action).Named("Action").Into(row.ActionButton),
                             })
                       .Pad(12, Metrics::SmallGap)
                       .OnStillClick({}));
}

/// With a margin, as the icons are shown at half their size or more.
Sprite ActionIcon(std::string_view name, float share) {
  // The share is how much of the sprite the glyph takes, and DrawFriend then scales the whole
  // picture by kIconScales. The mail icon ends at 0.58 x 0.5 = 0.29 of the sprite's size, the play
  // arrow at 0.6 x 0.6 = 0.36.
  return Sprite::Compose({{.sprite = Sprite::Icon(name), .scale = share}});
}

}  // namespace

TopMenu& BuildTopMenu(Node& root, MainMenu& menu) {
  auto& panel = root.Add<TopMenu>();
  panel.topItem = Template("TopRow", BuildTopRow);
  panel.FriendRowTemplate = Template("FriendRow", BuildFriendRow);
  panel.minScroll = kMinScroll;
  panel.friendStatusColors = FriendStatus::StatusColors;
  // Indexed by FriendAction, as is kIconScales in the friends' code, so both tables must keep the
  // same order. The empty fifth sprite matches the scale of 0 there.
  panel.friendActionButtonSprites = {
      ActionIcon("mail", 0.58f),
      ActionIcon("visibility", 0.44f),
      ActionIcon("play_arrow", 0.6f),
      ActionIcon("lock", 0.42f),
      Sprite(),
      ActionIcon("person_add", 0.58f),
  };

  // The two empty nodes stand where the rows' limit and the friends' order count them.
  const kit::Element rows = kit::Column({
      kit::Box().Hidden(),
      kit::Box().Hidden(),
      kit::Spacer(Metrics::SmallGap).Hidden().Into(panel.BottomSpacingObject),
  });
  // The platform button's caption is also the panel's heading: friend mode writes its own title
  // into SortingPlatformText. The spacing set here is the leaderboard's, and ToggleFriendMode
  // switches it.
  kit::Add(
      root,
      kit::Panel(
          {
              kit::SmallButton({}, kit::Tone::Quiet, "expand_more")
                  .Named("Platform")
                  .Into(panel.SortingPlatformText)
                  .OnClick(Bind(menu, &MainMenu::LeaderboardPlatformClicked)),
              kit::Scroller(rows.Gap(TopMenu::kTopSpacing).Into(panel.vertLayout))
                  .Into(panel.Scroll)
                  .Children({kit::Spinner().Into(panel.loadingAnim)}),
              kit::SmallButton().Named("ShowAll").Into(panel.ShowAllText).OnClick(Bind(menu, &MainMenu::ShowFullTops)),
          })
          .Pad(Metrics::ScreenMargin)
          .Fill());
  return panel;
}

// ImprovedTops works on the parts of the virtual list it shares a node with, so it is added once
// that node exists and is handed the list, its container and its row template.
kit::Element CompactTops() {
  return kit::VirtualList(BuildCompactRow, LittleTopData::kHeight)
      .Named("CompactTops")
      .Size(MenuLayout::kSidePanel.x, MenuLayout::kSidePanel.y)
      .With([](Node& node) {
        auto& list = node.Get<SimpleScroll>();
        auto& tops = node.Add<ImprovedTops>();
        tops.List = list;
        tops.ContentRect = list.Container;
        tops.TopTemplate = list.ItemTemplate;
        // The list's own bar is switched off because the edge bar added below takes its place.
        list.ScrollingBar->SetActive(false);
        kit::Add(node, kit::EdgeBar(BarDirection::Downwards).Into(tops.VerticalBar));
      });
}

}  // namespace kib
