/*
 * Builds the node tree of the tutorial and registers it as a template. The root carries the actor,
 * and a child that fills it carries the `HowToPlayCanvas`. The two cards put their labels, button
 * and progress fill into that panel's references through `Into`, and the actor reaches them
 * through `HowToCanvas`.
 */
#include "table/tutorial/how_to_play_canvas.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

// Both cards keep to the top left, which the hands, the pile and the turn buttons leave free on either side.
constexpr float kMargin = Metrics::WideGap;
constexpr Vec2 kMessageCardSize{512, 336};
constexpr float kControlsWidth = 360;
constexpr float kTrackHeight = 28;
// The track is built at its full width and scaled down to what the padding leaves of the controls,
// so widths set on the fill keep their own units. If the gap were 20 and the full width 640, the
// scale would be (360 - 40) / 640 = 0.5.
constexpr float kTrackScale = (kControlsWidth - 2 * Metrics::WideGap) / HowToPlayCanvas::kFullFillWidth;

kit::Element MessageCard(HowToPlayCanvas& panel) {
  return kit::Panel({kit::Text().Tint(Palette::Text).TopAligned().Grow().Into(panel.MessageText)})
      .Named("Message")
      .Outlined(Palette::Selected)
      .Pad(Metrics::ScreenMargin, Metrics::WideGap)
      .Size(kMessageCardSize.x, kMessageCardSize.y)
      .At(Anchor::TopLeft, {kMargin, -kMargin})
      .Faded(0)
      .Into(panel.MessageCard);
}

kit::Element ProgressTrack(HowToPlayCanvas& panel) {
  // Held at the left, so a growing width extends it to the right.
  const kit::Element fill = kit::Shape(Palette::Good, kFullyRound)
                                .Size(HowToPlayCanvas::kLeastFillWidth, kTrackHeight)
                                .At(Anchor::Left)
                                .Into(panel.ProgressFillTransform);
  const kit::Element track = kit::Shape(Palette::Line, kFullyRound)
                                 .Size(HowToPlayCanvas::kFullFillWidth, kTrackHeight)
                                 .Scaled(kTrackScale)
                                 .Children({fill});
  // The box takes the height of the scaled track; at a scale of 0.5 that is 14 units instead of
  // 28.
  return kit::Box({track}).Height(kTrackHeight * kTrackScale);
}

// Hangs below the message card: its offset adds that card's height and a gap to the margin, so
// resizing the message moves the controls along. The button has no caption of its own; its label
// goes into `ContinueText` to be filled later.
kit::Element Controls(HowToPlayCanvas& panel, SimpleTutorialActor& actor) {
  return kit::Panel({
                        kit::Row({
                            kit::Heading().Tint(Palette::Main).OneLine().Grow().Into(panel.BigTitleText),
                            kit::Hint().OneLine().Into(panel.ProgressText),
                        }),
                        ProgressTrack(panel),
                        kit::MainButton({}, "arrow_forward")
                            .Named("Continue")
                            .ClickSound()
                            .OnClick(Bind(actor, &SimpleTutorialActor::ContinueClicked))
                            .Into(panel.ContinueButton)
                            .Into(panel.ContinueText),
                    })
      .Named("Controls")
      .Outlined(Palette::Quiet)
      .Pad(Metrics::WideGap)
      .Gap(Metrics::Gap)
      .Width(kControlsWidth)
      .At(Anchor::TopLeft, {kMargin, -(kMargin + kMessageCardSize.y + Metrics::Gap)});
}

void BuildTutorial(Node& root) {
  // Comes first because `Controls` binds the Continue button to this actor.
  auto& actor = root.Add<SimpleTutorialActor>();
  root.Stretch();
  Node& canvas = kit::Add(root, kit::Box().Named("HowToPlayCanvas").Fill());
  auto& panel = canvas.Add<HowToPlayCanvas>();
  panel.Group = canvas.Add<Fade>();
  kit::AddAll(canvas, {MessageCard(panel), Controls(panel, actor)});
  actor.HowToCanvas = panel;
}

const RegisteredTemplate kTemplate("Actors/SimpleTutorialActor", BuildTutorial);

}  // namespace
}  // namespace kib
