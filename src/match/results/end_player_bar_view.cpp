/*
 * Builds the node tree of one player's bar and wires it to its component. The component is added
 * first, because the helper functions store the nodes they make in its refs through `Into`. The
 * body's children are listed from back to front, from the rays and the coloured plate up to the
 * bubbles and likes. The body starts faded out, and the show clip defined at the end brings it in.
 */
#include "match/results/end_player_bar.hpp"
#include "match/results/results_views.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kRim = 4;
constexpr float kAvatarSize = 108;
// The centre of the portrait and of the rays, not an edge: the portrait spans 76 - 54 = 22 to 76 +
// 54 = 130, which leaves 20 before the text at `kTextLeft`.
constexpr float kAvatarX = 76;
constexpr float kTextLeft = 150;
// Both the text's right inset and the width of the like area, so the two meet without overlapping.
constexpr float kTextRight = 104;
/// Clear of the widest like counter.
constexpr float kBubblesRight = 144;
constexpr float kRaysSize = 520;
// One above the canvas of the winner effects at -2, so a bar's rays stay behind the neighbouring
// bars yet in front of the effects.
constexpr int kBehindTheBars = -1;

void BuildPointsBubble(Node& root) {
  kit::Apply(root, kit::Box({
                                kit::Shape(Palette::Main, kFullyRound).Fill().Shadowed(),
                                kit::Heading().Centered().OneLine().TextColor(Palette::OnMain).Fill(Insets::Sides(8)),
                            })
                       .Size(92, 46));
}

kit::Element Rays() {
  return kit::Box({kit::Glow(Palette::Warm.WithAlpha(0.7f), kRaysSize), Sunburst(Palette::Gold, kRaysSize)})
      .Named("WinRays")
      .Attach<Canvas>(kBehindTheBars)
      .Faded(0)
      .At(Anchor::Left, {kAvatarX, 0})
      .Pivot(Anchor::Center)
      .Hidden();
}

kit::Element Portrait(EndPlayerBar& bar) {
  // Composed on the first call and then shared by the portraits of all bars.
  static const Sprite offline =
      Sprite::Compose({{Sprite::Disc(), Palette::Alert}, {Sprite::Icon("wifi_off"), Palette::White, 0.65f}});
  return kit::Box(
             {
                 kit::Avatar(kAvatarSize).Into(bar.AvatarSprite),
                 kit::Image(offline).Size(56).At(Anchor::BottomRight, {10, -6}).Hidden().Into(bar.DisconnectedIcon),
             })
      .Size(kAvatarSize)
      .At(Anchor::Left, {kAvatarX, 0})
      .Pivot(Anchor::Center);
}

kit::Element Standing(EndPlayerBar& bar) {
  // In a bar of `kEndBarHeight` the insets leave 148 - 36 = 112, and the rows with their gaps take
  // 44 + 36 + 18 + 2 * 4 = 106, so 6 are to spare.
  return kit::Column({
                         kit::Heading().FontSize(TypeScale::Button).OneLine().Height(44).Into(bar.NickText),
                         kit::Hint().TextColor(Palette::SoftText).OneLine().Height(36).Into(bar.MiniStatsText),
                         kit::ProgressBar(bar.ProgressFill).Height(18),
                     })
      .Gap(4)
      .Fill({kTextLeft, 18, kTextRight, 18});
}

/// The strip waits above the clipped box, and slides down over the name.
kit::Element ChatStrip(EndPlayerBar& bar) {
  const kit::Element strip = kit::Shape(Palette::Info, Metrics::SmallRadius)
                                 .Children({kit::Heading()
                                                .FontSize(TypeScale::Button)
                                                .Centered()
                                                .OneLine()
                                                .Verbatim()
                                                .Fill(Insets::Sides(Metrics::Gap))})
                                 .Dock(Anchor::Bottom, 84)
                                 .Pivot(Anchor::Center);
  // The window reaches `SmallGap` further than the text column on both sides, so the strip covers
  // the name whole.
  return kit::Box({strip.Named("MessageBar").Hidden().Into(bar.MessageBar)})
      .Clipped()
      .Fill({kTextLeft - Metrics::SmallGap, kRim, kTextRight - Metrics::SmallGap, 6});
}

kit::Element Likes(EndPlayerBar& bar) {
  const kit::Element counter = kit::Shape(Palette::Alert, kFullyRound)
                                   .Shadowed()
                                   .Children({
                                       kit::Icon("favorite", 32).At(Anchor::Left, {14, 0}),
                                       kit::Heading().Named("Counter").Centered().OneLine().Fill({46, 0, 14, 0}),
                                   });
  // `Heart` finds the button by its index, so nothing may be put before it or between the two.
  // Both start hidden; hovering over the bar shows the heart unless likes are locked.
  return kit::Box({
                      counter.Named("LikeBubble").At(Anchor::Top, {12, -8}).Pivot(Anchor::Center).Hidden(),
                      kit::RoundButton("favorite", kit::Tone::Danger, Metrics::Target)
                          .Named("LikeHeart")
                          .ClickSound()
                          .OnClick(Bind(bar, &EndPlayerBar::LikeHeartClicked))
                          .At(Anchor::Center, {0, -10})
                          .Hidden(),
                  })
      .Dock(Anchor::Right, kTextRight);
}

}  // namespace

void BuildEndPlayerBar(Node& root) {
  auto& bar = root.Add<EndPlayerBar>();
  bar.PointsBubbleTemplate = Template("PointsBubble", BuildPointsBubble);
  // The plate lets enough of the bar's colour through to show a team, and keeps white text readable on any.
  Node& body = kit::Add(
      root,
      kit::Box(
          {
              Rays().Into(bar.WinRays),
              kit::Shape(Palette::Quiet, Metrics::PanelRadius).Shadowed().Solid().Fill().Into(bar.ContainerImage),
              kit::Shape(Palette::Ground.WithAlpha(0.76f), Metrics::PanelRadius - kRim).Fill(Insets::All(kRim)),
              Portrait(bar),
              Standing(bar),
              ChatStrip(bar),
              kit::Row().Gap(Metrics::SmallGap).At(Anchor::TopRight, {-kBubblesRight, 20}).Into(bar.PointsBubbleGroup),
              Likes(bar).Into(bar.LikeContent),
          })
          .Named("Body")
          .Fill()
          .Faded(0));
  // The animator sits on the root but moves the body, so the clip leaves the root's own scale
  // alone. Its first alpha key matches the 0 that the body starts with.
  bar.AnimController = root.Add<Animator>();
  bar.AnimController->Define(EndPlayerBar::kShowClip)
      .Alpha(body, {{0, 0}, {0.25f, 1}})
      .Scale(body, {{0, 0.7f}, {0.4f, 1, Ease::Back}});
}

}  // namespace kib
