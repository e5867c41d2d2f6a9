/*
 * Builds the results scene and registers it under SceneIndex::kResults. The WinnersScene component
 * is created first; the views are then built around it, with Into handing nodes and widgets to its
 * fields and Bind leading clicks to its methods. The summary and the password panel start hidden,
 * and the controller shows them when their turn comes. Sounds and templates are also filled in
 * here, for the controller to use later.
 */
#include "engine/scene/stage.hpp"
#include "match/results/results_views.hpp"
#include "match/results/winners_scene.hpp"
#include "match/seasonal/easter_unlocker.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

// Four players still fit in one column; the fifth brings the second column and the narrower bars.
constexpr std::size_t kMostBarsInOneColumn = 4;
constexpr float kWideBar = 1080;
constexpr float kNarrowBar = 820;
constexpr float kColumnGap = 48;
constexpr float kRowGap = 32;
constexpr float kFooterHeight = 120;
constexpr float kCloseRingSize = 108;
constexpr Vec2 kCornerMargin{Metrics::ScreenMargin, Metrics::ScreenMargin};

kit::Element Summary(WinnersScene& scene) {
  // Decided once, when the scene is built: the columns do not change with the sessions afterwards.
  // If the bars still reach the caption, CheckSummaryLayout scales the summary down.
  const bool crowded = Connection::PlayerSessions.Keys().size() > kMostBarsInOneColumn;
  const Vec2 cell{crowded ? kNarrowBar : kWideBar, kEndBarHeight};
  // The caption goes into two fields, as a label for its text and as a node for the overlap test.
  // The grid's width is the exact sum of its columns: 2 * 820 + 48 = 1688 when crowded, otherwise
  // 1080.
  return kit::Box({
                      kit::Display()
                          .FontSize(TypeScale::Display)
                          .OneLine()
                          .Shadowed()
                          .Size(1200, 96)
                          .At(Anchor::Top, {0, -40})
                          .Into(scene.CaptionText)
                          .Into(scene.CaptionRect),
                      kit::Grid({.size = cell, .columns = crowded ? 2 : 1})
                          .Edit<Layout>([](Layout& grid) { grid.EditStyle().spacing = {kColumnGap, kRowGap}; })
                          .Width(crowded ? 2 * cell.x + kColumnGap : cell.x)
                          .At(Anchor::Center, {0, 4})
                          .Into(scene.SummaryPlayersContainer),
                  })
      .Named("Summary")
      .Fill()
      .Hidden();
}

// Both texts are left empty here because Step writes them on each frame. The rows just fit the
// footer: 38 + 34 + 10, two gaps of 4 and a padding of 14 above and below make 118 of 120. A
// taller row needs a larger kFooterHeight.
kit::Element Countdown(WinnersScene& scene) {
  return kit::Panel({
                        kit::Heading().Centered().OneLine().Height(38).Into(scene.TimeleftCaption),
                        kit::Hint()
                            .TextColor(Palette::SoftText)
                            .Centered()
                            .OneLine()
                            .Height(34)
                            .Into(scene.TimeleftDescription),
                        kit::ProgressBar(scene.TimeleftProgressFill, 0, Palette::Main).Height(10),
                    })
      .Named("Countdown")
      .Gap(4)
      .Pad(Metrics::PanelPadding, 14)
      .Size(760, kFooterHeight)
      .At(Anchor::Bottom, {0, Metrics::WideGap});
}

kit::Element LeaveButton(WinnersScene& scene) {
  // The ring starts empty and stays so until StartTicking fills it. From then on it shows the same
  // share as the progress bar.
  const PictureStyle ring{.cornerRadius = kFullyRound, .fillAmount = 0, .fillDirection = FillDirection::Clockwise};
  return kit::Box({
                      kit::Element().Attach<Picture>(Palette::Main, ring).Size(kCloseRingSize).Into(scene.CloseFill),
                      kit::RoundButton("close")
                          .Named("LeaveButton")
                          .ClickSound()
                          .OnClick(Bind(scene, &WinnersScene::CloseClicked)),
                  })
      .Size(kCloseRingSize)
      .At(Anchor::TopRight, -kCornerMargin);
}

// Starts hidden and is shown by JoinAsAPlayerClicked's answer. There are two ways out: closing the
// window plays the hide animation and only then switches the node off, while confirming switches
// it off at once.
kit::Element PasswordPanel(WinnersScene& scene) {
  return kit::Box().Named("PasswordMaker").Hidden().With([&scene](Node& root) {
    // Shared by the button and the field's submit, so both ways of confirming do the same.
    const Action confirm = Bind(scene, &WinnersScene::JoinAsAPlayerPasswordConfirm);
    kit::Window(
        root,
        {.title = kit::Title(Tr("WINNERS_PASSWORD_TITLE")),
         .onClose = root.WhileAlive([&root] { kit::PlayHide(root); }),
         .onHidden = Bind(root, &Node::SetActive, false)},
        kit::Column(
            {
                kit::Text(Tr("WINNERS_PASSWORD_HINT")),
                kit::Field({}, {.content = TextContent::Masked}).Named("Password").Into(scene.PasswordMakerInput),
                kit::MainButton(Tr("BTN_JOIN")).ClickSound().OnClick(confirm),
            })
            .Gap(Metrics::WideGap));
    // Has to follow the building of the window, since that is what fills PasswordMakerInput.
    scene.PasswordMakerInput->OnSubmit.Add([confirm](const std::string&) { confirm(); });
  });
}

void BuildResultsScene(Node& root) {
  // Created before the views, because they store references into it and bind to its methods.
  auto& scene = root.AddChild("WinnersScene").Add<WinnersScene>();
  scene.WinSound = SoundSystem::BuiltIn("score_win");
  for (const char* name : {"chat_1", "chat_2", "chat_3"}) scene.ChatSounds.push_back(SoundSystem::BuiltIn(name));
  // These two templates are given functions that build a node, while the chat's comes ready from
  // the resource cache.
  scene.SummaryPlayerTemplate = Template("EndPlayerBar", BuildEndPlayerBar);
  scene.WinnerAvatarTemplate = Template("WinnerAvatar", BuildWinnerAvatar);
  scene.FastChatTemplate = ResourceCache::Get("UI", "FastChat").Object;

  // The backdrop has a canvas of its own on the Backdrop layer, apart from the controls.
  scene.BackgroundObject = kit::Add(Stage::AddCanvas("Background", Layer::Backdrop), kit::Backdrop());
  Node& canvas = Stage::AddCanvas("Canvas");
  // Both fields refer to the same canvas. ChatClicked places the chat on it through MainCanvas.
  scene.MainCanvas = scene.CanvasTransform = canvas;
  kit::AddAll(canvas, {
                          WinnerPanel(scene).Into(scene.WinnerContainer),
                          Summary(scene).Into(scene.SummaryContainer),
                          HatchingPanelView().Into(scene.EasterSummary),
                          Countdown(scene),
                          kit::GoodButton(Tr("WINNERS_JOIN_AS_PLAYER"), "person_add")
                              .Named("JoinButton")
                              .ClickSound()
                              .OnClick(Bind(scene, &WinnersScene::JoinAsAPlayerClicked))
                              .Width(480)
                              .At(Anchor::BottomLeft, kCornerMargin)
                              .Into(scene.JoinAsPlayerButton),
                          kit::RoundButton("chat_bubble")
                              .Named("ChatButton")
                              .ClickSound()
                              .OnClick(Bind(scene, &WinnersScene::ChatClicked))
                              .At(Anchor::BottomRight, {-kCornerMargin.x - 10, kCornerMargin.y + 8}),
                          LeaveButton(scene),
                          PasswordPanel(scene).Into(scene.PasswordMakerObject),
                          kit::Tooltip(),
                      });
}

// Constructing this object registers the scene, so nothing here calls BuildResultsScene directly.
const RegisteredScene kScene(SceneIndex::kResults, BuildResultsScene);

}  // namespace
}  // namespace kib
