/*
 * Builds the node tree for one place of the bracket and wires it to its component. The component
 * is added before anything else, because the helpers write their nodes into its refs through
 * `Into` and bind clicks to its methods. The banner and the details both fill the bar, while the
 * portrait, coin and watch button are laid on top. Nothing here chooses between banner and player;
 * that is left to the component's own methods, which work through these refs.
 */
#include <fmt/format.h>

#include "lobby/tournament/tournament_player_bar.hpp"
#include "lobby/tournament/tournament_views.hpp"
#include "theme/kit.hpp"
#include "widgets/helpers/spinning_ui.hpp"

namespace kib {
namespace {

using namespace kit;

constexpr Vec2 kSize{432, 108};
constexpr float kAvatarSize = 84;
constexpr float kWatchSize = 56;
constexpr float kInset = 12;
constexpr float kLoadingSpeed = 150;
// Its sign is opposite to that of the loading speed, so the rays turn the other way, at roughly a
// quarter of the pace.
constexpr float kRaysSpeed = -40;

// The picture is composed on the first call and kept in a function-local static, so later bars
// reuse it. The rays are white so that the tint given in `Portrait` decides their colour.
const Sprite& Rays() {
  static const Sprite sprite = [] {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)";
    // Angles 0, 30 and so on up to 330 give twelve rays, each the same triangle turned about the
    // centre at 100, 100.
    for (int angle = 0; angle < 360; angle += 30) {
      // The raw string needs the `svg` delimiter: the text itself contains a bracket followed by a
      // quote, which would end a plain raw string early.
      svg += fmt::format(R"svg(<path d="M100 2L113 50H87Z" fill="#fff" transform="rotate({} 100 100)"/>)svg", angle);
    }
    return Sprite::FromSvg(svg + "</svg>");
  }();
  return sprite;
}

Element Banner(TournamentPlayerBar& bar) {
  const float width = kSize.x - 2 * Metrics::WideGap;
  return Shape(Palette::Row.WithAlpha(0.55f), Metrics::ControlRadius)
      .Named("Banner")
      .Fill()
      .Into(bar.Banner)
      .Children({
          Heading()
              .Tint(Palette::Hint)
              .FontSize(TypeScale::Hint)
              .Centered()
              .OneLine()
              .Size(width, 36)
              .Into(bar.BannerCaption),
          Hint()
              .FontSize(TypeScale::Small)
              .Centered()
              .OneLine()
              .Size(width, 28)
              .At(Anchor::Center, {0, -18})
              .Into(bar.BannerDescription),
          Icon("sync").Tint(Palette::Hint).Attach<SpinningUI>(kLoadingSpeed).Into(bar.LoadingCircle),
      });
}

// The right padding belongs to the name and level only, leaving 56 plus a small gap for the watch
// button; the notification strip below may use the full width. On the left, 84 + 2.5 * 12 = 114
// clears the portrait, which ends at 12 + 84 = 96. The strip goes into two refs, one as a node and
// one as its background picture.
Element Details(TournamentPlayerBar& bar) {
  const Element level = Row({
      Hint().FontSize(TypeScale::Small).OneLine().Width(96).Into(bar.ProgressText),
      ProgressBar(bar.ProgressFill).Height(10),
  });
  const Element strip = Row({
      Icon("sync", 22).Into(bar.NotificationIcon),
      Heading().FontSize(TypeScale::Small).OneLine().Grow().Into(bar.NotificationText),
  });
  return Column({
                    Column({Heading().OneLine().Height(36).Into(bar.DisplayNameText),
                            level.Gap(Metrics::SmallGap).Height(24)})
                        .Gap(0)
                        .Pad({.right = kWatchSize + Metrics::SmallGap}),
                    strip.Background(Palette::Quiet, kFullyRound)
                        .Gap(6)
                        .Pad(Metrics::SmallGap, 0)
                        .Height(30)
                        .Into(bar.Notification)
                        .Into(bar.NotificationContent),
                })
      .Named("Panel")
      .Background(Palette::Row, Metrics::ControlRadius)
      .Pad({.left = kAvatarSize + 2.5f * kInset, .right = kInset})
      .Gap(4)
      .AlignY(Align::Center)
      .Fill()
      .Into(bar.Panel);
}

// The rays measure 84 * 1.55 = 130.2, so they reach about 23 beyond the avatar on each side. The
// click belongs to the surrounding box, which keeps the avatar's size.
Element Portrait(TournamentPlayerBar& bar) {
  return Box({
                 Image(Rays())
                     .Size(kAvatarSize * 1.55f)
                     .Tint(Palette::Gold)
                     .Attach<SpinningUI>(kRaysSpeed)
                     .Into(bar.AvatarRays),
                 Avatar(kAvatarSize).Solid().Into(bar.DisplayAvatar),
             })
      .Named("Portrait")
      .Size(kAvatarSize)
      .At(Anchor::Left, {kInset, 0})
      .OnClick(Bind(bar, &TournamentPlayerBar::AvatarClicked))
      .Into(bar.Avatar);
}

// The amount's label gets no ref of its own and is reached as the coin's first child, so nothing
// may be put before it.
Element Coin(TournamentPlayerBar& bar) {
  return Circle(Palette::Gold, 44)
      .Named("BetCoin")
      .Outlined(Palette::Row)
      .At(Anchor::BottomLeft, {kAvatarSize - 22, 4})
      .Into(bar.BetCoin)
      .Children({Heading().FontSize(TypeScale::Small).Centered().OneLine().Fill(Insets::All(5))});
}

}  // namespace

void BuildTournamentPlayerBar(Node& root) {
  auto& bar = root.Add<TournamentPlayerBar>();
  bar.NeutralColor = Palette::Selected;
  bar.SuccessColor = Palette::GreenShading.bottom;
  bar.FailureColor = Palette::RoseShading.bottom;
  bar.ProgressColor = Palette::BlueShading.bottom;
  bar.WinnerColor = Palette::Gold;
  bar.SuccessIcon = Sprite::Icon("check");
  bar.FailureIcon = Sprite::Icon("close");
  bar.ProgressIcon = Sprite::Icon("sync");

  const Element watch = RoundButton("visibility", Tone::Good, kWatchSize)
                            .Named("Watch")
                            .At(Anchor::TopRight, {-kInset, -Metrics::SmallGap})
                            .OnClick(Bind(bar, &TournamentPlayerBar::WatchButtonClicked))
                            .ClickSound()
                            .Into(bar.WatchButton);
  // The two filling layers come first, so that the portrait, coin and watch button lie above them.
  Apply(root, Box({Banner(bar), Details(bar), Portrait(bar), Coin(bar), watch}).Size(kSize.x, kSize.y));
}

}  // namespace kib
