/*
 * Builds the player bar: the profile with avatar, name, experience and latency on the left, the
 * coins on the right and the hidden daily notice below them. BuildBar adds the MainPlayerBar
 * component before anything else, because the elements store their references in it, bind their
 * clicks to it and read its colours while they are being made.
 */
#include "menu/main_player_bar.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// The bar rests scaled down, so these are larger than they appear.
constexpr float kMargin = 40;
// At the resting scale of 0.8 this appears as 584 by 112.
constexpr Vec2 kProfileSize{730, 140};
constexpr Vec2 kCoinsSize{290, 116};

kit::Element LatencyBars(MainPlayerBar& bar) {
  kit::Elements bars;
  for (int i = 0; i < std::ssize(bar.LatencyColors); ++i) {
    // The heights are 18, 31 and 44. RefreshLatencyBar switches bars off from the highest index
    // down, so the tallest goes first; the box must hold nothing but these bars, in this order.
    bars.push_back(
        kit::Shape(bar.LatencyColors[0], 4).Size(11, 18 + 13 * i).At(Anchor::BottomLeft, {20 + 17.0f * i, 22}));
  }
  return kit::ButtonAround(kit::Box(bars).Size(85).Into(bar.LatencyBar))
      .Named("Latency")
      .Size(85)
      .OnClick(Bind(bar, &MainPlayerBar::LatencyClicked));
}

kit::Element Profile(MainPlayerBar& bar) {
  const kit::Element details = kit::Column({
      kit::Heading().FontSize(TypeScale::Large).OneLine().Height(48).Into(bar.NickText),
      kit::Row({
                   kit::Hint().OneLine().Tint(Palette::SoftText).Grow().Into(bar.StatusText),
                   kit::Hint().OneLine().RightAligned().Into(bar.ProgressText),
               })
          .Height(30),
      kit::ProgressBar(bar.ProgressFill),
  });
  return kit::Pill({
                       kit::ButtonAround(kit::Avatar(112).Into(bar.Avatar))
                           .Named("Avatar")
                           .Size(112)
                           .OnClick(Bind(bar, &MainPlayerBar::AvatarClicked)),
                       details.Gap(5).Pad({.left = 4, .bottom = 8}).Grow(),
                       LatencyBars(bar),
                   })
      .Named("Profile")
      .Pad({.left = 14, .right = Metrics::WideGap})
      .Size(kProfileSize.x, kProfileSize.y);
}

kit::Element Coins(MainPlayerBar& bar) {
  const kit::Element face =
      kit::Pill({kit::Emoji("🪙", 58), kit::Title("0").Centered().OneLine().Grow().Into(bar.CoinsText)});
  return kit::ButtonAround(face)
      .Named("Coins")
      .Size(kCoinsSize.x, kCoinsSize.y)
      .OnClick(Bind(bar, &MainPlayerBar::CoinsClicked));
}

kit::Element DailyBonusNotice() {
  // ShowDailyBonus writes its text into the first child, so the heading has to stay there.
  return kit::Pill({kit::Heading().FontSize(TypeScale::Button)})
      .Named("DailyBonus")
      .Tint(Palette::Selected)
      .Faded()
      .Hidden();
}

void BuildBar(Node& root) {
  auto& bar = root.Add<MainPlayerBar>();
  bar.PointClip = "experience_tick";
  // Ordered from the best latency grade to the worst, and set before Profile is called, since
  // LatencyBars already reads the first entry.
  bar.LatencyColors = {Palette::Good, Palette::Warm, Palette::Alert};

  // Wider than its parent by as much as its resting scale takes away.
  constexpr float kOverhang = (1 / MainPlayerBar::kRestScale - 1) / 2;
  root.PinTo(Anchor::Top);
  // With a resting scale of 0.8 the overhang is 0.125 on each side: 1.25 times the parent's width,
  // scaled by 0.8, is the parent's width again.
  root.SetAnchors({-kOverhang, 1}, {1 + kOverhang, 1});
  root.SetRelativeSize({0, kProfileSize.y + kMargin});
  root.SetScale(MainPlayerBar::kRestScale);
  // AlertRoom looks up "Profile" and "Coins" by name as direct children of the bar, so they can't
  // be renamed or nested without changing it too.
  kit::AddAll(root, {
                        Profile(bar).At(Anchor::TopLeft, {kMargin, -kMargin}),
                        Coins(bar).At(Anchor::TopRight, {-kMargin, -52}),
                        DailyBonusNotice().At(Anchor::TopRight, {-kMargin, -192}).Into(bar.DailyBonusObject),
                    });
}

}  // namespace

kit::Element PlayerBarStrip() { return kit::Box().Named("PlayerBar").Hidden().With(BuildBar); }

}  // namespace kib
