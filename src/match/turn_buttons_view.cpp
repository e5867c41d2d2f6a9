/*
 * Builds the table's colour and turn buttons and hands them to two owners. TurnButtons keeps the
 * groups and captions it animates and translates, while GameScene keeps the buttons it controls
 * and receives the clicks. Both groups start transparent and hidden, matching the panel's cleared
 * flags, so nothing flashes before the first Step.
 */
#include "match/color_buttons.hpp"
#include "match/game_scene.hpp"
#include "match/turn_buttons.hpp"
#include "theme/kit.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

/// Narrow enough that the buttons stand inside the table's end, while the colours beside them clear the played cards.
constexpr float kButtonWidth = 208;
/// Its caption is the longest, and it stands higher, where the table already narrows.
constexpr float kLuckWidth = 232;
constexpr float kButtonY = 58;
constexpr float kLuckY = 158;
constexpr float kHandSize = 112;
// The hand's middle lies 92 to the right of the call button's middle, within the button's half
// width of 104, so it points at the button's right part.
constexpr float kHandX = 92;

kit::Element ColorGroup(GameScene& scene, TurnButtons& panel) {
  return ColorButtons(Bind(scene, &GameScene::ColorChosen)).With([&panel](Node& group) {
    // The captions must follow the order in which ColorButtons creates its children: red, green,
    // blue, yellow.
    for (Ref<Label>* caption : {&panel.ToRedText, &panel.ToGreenText, &panel.ToBlueText, &panel.ToYellowText}) {
      // The number of buttons gathered so far is the index of the next child: 0 for red, then 1
      // after red has been added. ColorButtons must therefore be empty when this runs.
      Node& button = group.Child(static_cast<int>(panel.ColorButtons.size()));
      panel.ColorButtons.emplace_back(button.Get<QXButton>());
      *caption = button.FindBelow<Label>();
    }
  });
}

kit::Element TurnGroup(GameScene& scene, TurnButtons& panel) {
  // The call and pass buttons are made without captions, because TurnButtons::Start writes the
  // translated ones through SayKibText and SkipTurnText.
  return kit::Box({
      kit::AnimatedLook(kit::ButtonLook(Tr("TURN_TRY_LUCK"), kit::Tone::Selected, "casino", kit::ButtonSize::Small),
                        Bind(scene, &GameScene::TryLuckClicked))
          .Named("TryLuckButton")
          .Width(kLuckWidth)
          .At(Anchor::Center, {0, kLuckY})
          .Hidden()
          .Into(scene.TryLuckButton),
      kit::AnimatedButton({}, kit::Tone::Main, Bind(scene, &GameScene::VokClicked, true))
          .Named("VokButton")
          .FontSize(TypeScale::Title)
          .Width(kButtonWidth)
          .At(Anchor::Center, {0, kButtonY})
          .Into(scene.VokButton)
          .Into(panel.SayKibText),
      kit::AnimatedButton({}, kit::Tone::Quiet, Bind(scene, &GameScene::DontWannaClicked, true))
          .Named("SkipTurnButton")
          .Width(kButtonWidth)
          .At(Anchor::Center, {0, -kButtonY})
          .Faded()
          .Into(scene.SkipTurnButton)
          .Into(panel.SkipTurnText),
      kit::Box({kit::Emoji("👆🏽", kHandSize).Named("KibHandHelper").Hidden().Into(scene.KibHandHelper)})
          .At(Anchor::Center, {kHandX, kButtonY}),
  });
}

}  // namespace

void AddTurnButtons(Node& parent, GameScene& scene) {
  Node& root = parent.AddChild("TurnButtons");
  auto& panel = root.Add<TurnButtons>();
  // The colour group is one node with two references: the panel fades it through colorsGroup, and
  // the scene reaches it as ChooseColorPanel.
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
  // The right end, which agrees with the initial end_ of 1; MoveToEnd changes both together.
  root.SetLocalPosition({TurnButtons::kDistanceFromMiddle, 0});
  scene.TurnButtons = panel;
}

}  // namespace kib
