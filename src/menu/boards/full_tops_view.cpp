/*
 * Lays out the full-screen leaderboard: a heading, the list of players, the viewer's own standing,
 * a close button and a hidden compact board. BuildFullTops adds the FullTops component before it
 * builds the elements, because they store their nodes in its fields through Into and bind its
 * click handlers. The list rows come from BuildRow instead, and their component finds its parts by
 * node name on its first draw. The names given here are therefore a contract with
 * SimpleFullTopItemObject.
 */
#include "menu/boards/board_screen.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/improved_tops.hpp"
#include "menu/boards/simple_full_top_item_object.hpp"
#include "menu/main_menu.hpp"
#include "theme/kit.hpp"
#include "widgets/simple_scroll.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr float kWidth = 1400;
constexpr float kRowHeight = 88;
constexpr float kAvatar = 72;
constexpr Vec2 kRankBadge{104, 56};
constexpr float kStatsWidth = 520;

// Shared by the rows and MyStanding. A row looks up "Rank" both for the background it colours and
// for the label below it, so the number has to stay inside the badge.
kit::Element RankBadge() {
  return kit::Overlay({kit::Heading().Centered().OneLine().Tint(Palette::OnMain)})
      .Named("Rank")
      .Background(Palette::Gold, kFullyRound)
      .Pad(Metrics::SmallGap, 0)
      .Size(kRankBadge.x, kRankBadge.y);
}

kit::Element PlayerName() { return kit::Heading().Named("Name").FontSize(TypeScale::Button).OneLine().Grow(); }

kit::Element Stats() {
  return kit::Hint().Named("Stats").Tint(Palette::SoftText).RightAligned().OneLine().Width(kStatsWidth);
}

void BuildRow(Node& root) {
  // Added before the tile is built, since the click handler below binds to this component.
  auto& row = root.Add<SimpleFullTopItemObject>();
  // The dot has to be a direct child of "Portrait", where the row looks for "Status". The white is
  // a starting colour that a draw replaces with the online or offline one.
  const kit::Element status = kit::Circle(Palette::White, 26).Named("Status").Outlined(Palette::Panel, 4);
  kit::Apply(
      root,
      kit::Tile(
          {
              RankBadge(),
              kit::Box({kit::Avatar(kAvatar), status.At(Anchor::BottomRight, {4, -2})}).Named("Portrait").Size(kAvatar),
              PlayerName(),
              Stats(),
          })
          .Pad(Metrics::WideGap, 0)
          .Gap(Metrics::WideGap)
          .OnStillClick(Bind(row, &SimpleFullTopItemObject::Clicked))
          .ClickSound());
}

// Reuses the pieces of a row, but hands their nodes straight to FullTops, which fills them without
// a lookup by name.
kit::Element MyStanding(FullTops& tops) {
  const kit::Element face = kit::Tile({
      RankBadge().Into(tops.MyRankTxt),
      kit::Avatar(kAvatar).Into(tops.MyAvatarImg),
      PlayerName().Into(tops.MyNickName),
      Stats().Tint(Palette::Text).Into(tops.MyStats),
      kit::Icon("my_location", 40),
  });
  return kit::ButtonAround(face.Tint(Palette::Selected).Pad(Metrics::WideGap, 0).Gap(Metrics::WideGap))
      .Named("MyRank")
      .Height(104)
      .OnClick(Bind(tops, &FullTops::MyRankPositionClicked))
      .ClickSound();
}

}  // namespace

void BuildFullTops(Node& root, MainMenu& menu) {
  auto& tops = root.Add<FullTops>();
  tops.mainMenu = menu;
  const kit::Element list = kit::VirtualList(BuildRow, kRowHeight)
                                .Into(tops.TopScroll)
                                .Children({kit::Spinner(120).Into(tops.LoadingObject)});
  kit::AddAll(root, {
                        kit::Column({
                                        BoardHeading(tops.LogoObject, tops.CaptionText).Height(128),
                                        kit::Panel({list, MyStanding(tops)}).Pad(Metrics::ScreenMargin).Grow(),
                                    })
                            .Size(kWidth, 1016)
                            .At(Anchor::Center, {0, Metrics::SmallGap}),
                        BoardCloseButton(Bind(tops, &FullTops::CloseClicked)),
                        CompactTops().Hidden(),
                    });
}

}  // namespace kib
