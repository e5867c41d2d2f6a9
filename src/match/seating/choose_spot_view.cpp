/*
 * Builds the seat window and the template for a single seat, and arranges the seats around the
 * table. The window starts with the table alone; the scene adds seats from the template, and the
 * ring layout places them. The layout and the scene both count on the table being the first child
 * of the seat container.
 */
#include "base/math.hpp"
#include "match/seating/choose_spot_item.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "theme/kit.hpp"
#include "theme/logo.hpp"

namespace kib {
namespace {

constexpr float kFrameSize = 136;
constexpr float kRimWidth = 6;
constexpr Vec2 kRingRadii{500, 268};
/// Above the middle, since each name hangs below its seat.
constexpr Vec2 kRingCenter{0, 26};

/// Spreads the children after the first around an oval, clockwise from the bottom, as the table will seat them.
class SeatRing final : public Layout {
 public:
  SeatRing() : Layout({}) {}

 private:
  void PlaceChildren() override {
    // The table is not a seat. With no seats the loop does not run, so the division by their
    // number is never reached.
    const int seats = GetNode().ChildCount() - 1;
    for (int seat = 0; seat < seats; ++seat) {
      const float angle = Radians(360.0f * static_cast<float>(seat) / static_cast<float>(seats));
      // With four seats, seat 0 is at (0, 26 - 268) = (0, -242), at the bottom. Seat 1 has an
      // angle of 90 degrees and lands at (-500, 26), on the left; the top and the right follow.
      GetNode().Child(seat + 1).SetAnchoredPosition(kRingCenter - kRingRadii * Vec2{std::sin(angle), std::cos(angle)});
    }
  }
};

void BuildSpot(Node& root) {
  auto& spot = root.Add<ChooseSpotItem>();
  // 136 - 2 * 6 = 124, which leaves a rim of 6 of the outer circle visible. That rim is what the
  // seat recolours when it is taken or freed.
  const float inner = kFrameSize - 2 * kRimWidth;
  const kit::Element frame = kit::Circle(Palette::White, kFrameSize)
                                 .Shadowed()
                                 .Into(spot.AvatarBorder)
                                 .Children({
                                     kit::Circle(Palette::Selected, inner),
                                     kit::Icon("add", 72).Into(spot.PlusIcon),
                                     kit::Avatar(inner).Into(spot.Avatar),
                                 });
  root.SetSize({kFrameSize, kFrameSize});
  kit::AddAll(root,
              {
                  frame.Named("Frame").OnClick(Bind(spot, &ChooseSpotItem::Clicked)).ClickSound(),
                  kit::Heading().Centered().OneLine().Size(240, 40).At(Anchor::Bottom, {0, -46}).Into(spot.NickName),
              });
}

kit::Element TableTop() {
  return kit::Shape(Palette::White, kFullyRound)
      .Named("TableTop")
      .Shaded(Palette::LagoonCloth.middle, Palette::LagoonCloth.around)
      .Outlined(Palette::Quiet, 12)
      .Shadowed()
      .Size(590, 240)
      .At(Anchor::Center, {0, kRingCenter.y - 22})
      .Children({kit::Logo(130)});
}

void BuildSeatChooser(Node& root) {
  auto& window = root.Add<ChooseSpotScene>();
  window.SpotItemTemplate = Template("Spot", BuildSpot);
  // The table goes into the seat container here, ahead of any seat, which makes it child 0.
  kit::AddAll(root,
              {
                  kit::Title().Centered().OneLine().Height(64).Into(window.ChooseSpotCaptionText),
                  kit::Text().TextColor(Palette::Hint).Centered().OneLine().Height(40).Into(window.TimeLeftText),
                  kit::Box({TableTop()}).Named("Spots").Attach<SeatRing>().Height(756).Into(window.SpotItemsContainer),
              });
}

}  // namespace

kit::Element SeatChooserView() {
  // The scene is added to this same node and eases its Fade, so the panel has to keep one.
  return kit::Panel()
      .Named("SeatChooser")
      .Hidden()
      .Gap(Metrics::SmallGap)
      .Pad(Metrics::PanelPadding, Metrics::ScreenMargin)
      .Width(1320)
      .At(Anchor::Center)
      .Faded()
      .With(BuildSeatChooser);
}

}  // namespace kib
