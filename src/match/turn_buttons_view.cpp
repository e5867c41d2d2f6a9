#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "theme/kit.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr float kButtonWidth = 232;
constexpr float kButtonY = 58;
constexpr float kLuckY = 158;
constexpr float kColorSide = 136;
constexpr float kColorOffset = 74;
constexpr float kHandSize = 112;

kit::Element ColorButton([[maybe_unused]] GameScene& scene, TurnButtons& panel, QXCardColor color, Ref<Label>& caption,
                         Vec2 corner) {
  const kit::Element face =
      kit::Shape(Palette::White, Metrics::ControlRadius)
          .Outlined(Palette::Cream, 5)
          .Shadowed()
          .Children(
              {kit::Heading().Centered().OneLine().FontSize(TypeScale::Hint).Fill(Insets::All(12)).Into(caption)});
  // TODO(GameScene): the colour button calls scene.ColorChosen(ToString(color)).
  return kit::AnimatedAround(face.Size(kColorSide))
      .Named(ToString(color))
      .Size(kColorSide)
      .At(Anchor::Center, corner * kColorOffset)
      .Into(panel.ColorButtons);
}

kit::Element ColorGroup(GameScene& scene, TurnButtons& panel) {
  return kit::Box({
      ColorButton(scene, panel, QXCardColor::Red, panel.ToRedText, {-1, 1}),
      ColorButton(scene, panel, QXCardColor::Green, panel.ToGreenText, {1, 1}),
      ColorButton(scene, panel, QXCardColor::Blue, panel.ToBlueText, {-1, -1}),
      ColorButton(scene, panel, QXCardColor::Yellow, panel.ToYellowText, {1, -1}),
  });
}

kit::Element TurnGroup(GameScene& scene, TurnButtons& panel) {
  // TODO(GameScene): these buttons call TryLuckClicked(), KibClicked(true) and DontWannaClicked(true).
  return kit::Box({
      kit::AnimatedLook(kit::ButtonLook(Tr("TURN_TRY_LUCK"), kit::Tone::Selected, "casino", kit::ButtonSize::Small))
          .Named("TryLuckButton")
          .Width(kButtonWidth)
          .At(Anchor::Center, {0, kLuckY})
          .Hidden()
          .Into(scene.TryLuckButton),
      kit::AnimatedButton({}, kit::Tone::Main)
          .Named("VokButton")
          .FontSize(TypeScale::Title)
          .Width(kButtonWidth)
          .At(Anchor::Center, {0, kButtonY})
          .Into(scene.VokButton)
          .Into(panel.SayKibText),
      kit::AnimatedButton({}, kit::Tone::Quiet)
          .Named("SkipTurnButton")
          .Width(kButtonWidth)
          .At(Anchor::Center, {0, -kButtonY})
          .Faded()
          .Into(scene.SkipTurnButton)
          .Into(panel.SkipTurnText),
      kit::Box({kit::Emoji("👆", kHandSize).Named("KibHandHelper").Hidden().Into(scene.KibHandHelper)})
          .At(Anchor::Center, {0, kButtonY}),
  });
}

}  // namespace

void AddTurnButtons(Node& parent, GameScene& scene) {
  Node& root = parent.AddChild("TurnButtons");
  auto& panel = root.Add<TurnButtons>();
  kit::AddAll(root, {
                        ColorGroup(scene, panel)
                            .Named("Colors")
                            .At(Anchor::Center, TurnButtons::kColorsHidden)
                            .Faded(0)
                            .Hidden()
                            .Into(panel.colorsGroup)
                            .Into(scene.ChooseColorPanel),
                        TurnGroup(scene, panel).Named("Turn").Faded(0).Hidden().Into(panel.turnGroup),
                    });
  panel.MoveToSide(1);
  scene.TurnButtons = panel;
}

}  // namespace kib
