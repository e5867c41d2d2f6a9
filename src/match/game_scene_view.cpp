/*
 * Builds the match scene: it creates the GameScene component, gives it its sounds, pictures and
 * templates, and lays out the canvas from the table up to the overlays. The view functions
 * describe elements, and Into ties the created nodes to the scene's references, through which its
 * methods reach them later. Order matters twice: assets have to be assigned before views that read
 * them, and what is added later lies over what came before. The registration at the end ties the
 * builder to the match's scene index.
 */
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "match/results/results_views.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "match/seating/waiting_for_players_panel.hpp"
#include "match/table_backgrounds.hpp"
#include "match/table_places.hpp"
#include "match/turn_buttons.hpp"
#include "net/scene_index.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "table/bars/bar_pictures.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/bars/thrower_skins.hpp"
#include "table/card_views.hpp"
#include "table/drag_drop_card_indicator.hpp"
#include "table/overlays/card_info_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/overlays/overlay_views.hpp"
#include "table/overlays/whos_watching_dialog.hpp"
#include "table/qx_card_pile.hpp"
#include "theme/kit.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

constexpr float kPlacedCardsScale = 0.85f;
constexpr float kCornerMargin = 24;
constexpr float kTomatoDiscSize = 184;
// One cell of the corner grid: a button's height and the gap to the next.
constexpr float kCornerStep = Metrics::ControlHeight + Metrics::Gap;
constexpr float kRewardSize = 52;

void AssignSounds(GameScene& scene) {
  const auto sound = SoundSystem::BuiltIn;
  scene.BombGB_BoomSound = sound("boom");
  scene.ShuffleSound = sound("shuffle");
  scene.SoundTurn = sound("turn");
  scene.SoundSkipAlert = sound("skip");
  scene.SelectCardSound = sound("select");
  scene.WinSound = sound("win");
  scene.PlupSound = sound("plup");
  // PlayKibSound cuts this clip at fixed times when there is no KibSoundPack, so a replacement has
  // to keep the same timing for both calls.
  scene.FallbackVokSoundPack = sound("call_pack");
  // PlaceSound picks among these at random, so their order carries no meaning.
  scene.PlaceSounds = {sound("place_1"), sound("place_2"), sound("place_3")};
  scene.DrawSounds = {sound("deal"), sound("draw")};
  scene.ChatSounds = {sound("chat_1"), sound("chat_2"), sound("chat_3")};
}

void AssignPictures(GameScene& scene) {
  scene.BombGM_BombSprite = BarPictures::Bomb();
  scene.PBIcon_Skip = BarPictures::Skip();
  scene.PBIcon_RevealCards = BarPictures::RevealCards();
  scene.BarReactionSprites = BarPictures::Reactions();
  // The order is binding here: the selected thrower skin is an index into this list, and the
  // tomato button is built with its first entry.
  scene.ThrowerSprites = ThrowerSkins::Sprites();
}

/// It stands on the card's top edge, since the middle of another player's card is beyond the screen.
void BuildRewardBubble(Node& root) {
  // ShowCardReward writes the points into the bubble's first child, so this label has to stay in
  // first place.
  const kit::Element value = kit::Heading().Centered().OneLine().Tint(Palette::OnMain).Fill(Insets::All(4));
  kit::Apply(root, kit::Circle(Palette::Main, kRewardSize)
                       .Outlined(Palette::Cream)
                       .Shadowed()
                       .At(Anchor::Top)
                       .Pivot(Anchor::Center)
                       .Children({value}));
}

void AssignTemplates(GameScene& scene) {
  AssignCardTemplates(scene);
  scene.BarReactionIcon = BarPictures::ReactionIcon();
  scene.CardRewardIndicator = Template("CardReward", BuildRewardBubble);
  scene.FastChatTemplate = ResourceCache::Get("UI", "FastChat").Object;
  scene.ConsoleTemplate = ResourceCache::Get("UI", "GameConsole").Object;
  scene.FastPickupWindowTemplate = ResourceCache::Get("UI", "FastPickWindow").Object;
  scene.SwitchWithWindow = ResourceCache::Get("UI", "SwitchWithWindow").Object;
}

kit::Element Middle(GameScene& scene) {
  // Listed from back to front: the drop zone lies lowest, then the table, which holds the
  // direction arrow, then the placed cards, and the pile on top. The pile starts hidden.
  return kit::Box({
                      DropZoneView().Into(scene.DragDropIndicator),
                      kit::Box().Named("Table").Into(scene.TableTransform),
                      kit::Box().Named("PlacedCards").Scaled(kPlacedCardsScale).Into(scene.PlacedCardsTransform),
                      CardPileView().Hidden().Into(scene.CardPileObject),
                  })
      .Named("Middle")
      .At(Anchor::Center, kTableMiddle);
}

kit::Element TurnGlow() {
  const PictureStyle style{
      .cornerRadius = kFullyRound,
      .shadow = {.color = Palette::Main.WithAlpha(0.6f), .blur = 28, .spread = 6},
  };
  // Measured from the bar, so a new bar size carries over. MoveGlowingToPlayer places, turns and
  // enlarges it for the active seat, and until its first call the glow stays hidden.
  return kit::Element()
      .Named("TurnGlow")
      .Attach<Picture>(Palette::Main, style)
      .Size(QXPlayerBar::kSize.x - 8, QXPlayerBar::kSize.y)
      .Hidden();
}

kit::Element CornerButton(std::string name, std::string_view icon, Vec2 cell) {
  // Cells are counted from the bottom right corner, leftwards and upwards. Cell {0, 0} lies 24
  // units from both edges, {1, 0} one step further left, and {0, 1} one step higher.
  return kit::RoundButton(icon)
      .Named(std::move(name))
      .ClickSound()
      .At(Anchor::BottomRight, Vec2{-1, 1} * (cell * kCornerStep + Vec2{kCornerMargin, kCornerMargin}));
}

/// Only its picture catches the pointer, so that it can stop doing so.
kit::Element TomatoButton(GameScene& scene) {
  // Taking the front needs a list that isn't empty, so AssignPictures must have run. The image has
  // to stay the first child, where ShowTomatoButton looks for it to change the skin.
  return kit::Box({kit::Image(scene.ThrowerSprites.front()).Solid()})
      .Background(Palette::Panel, kFullyRound)
      .Shadowed()
      .Size(kTomatoDiscSize)
      .Named("TomatoButton")
      .With([&scene](Node& node) { node.Add<Button>().OnClick.Add(Bind(scene, &GameScene::TomatoButtonClicked)); })
      .Hidden()
      .Into(scene.TomatoButton);
}

kit::Elements Controls(GameScene& scene) {
  // IsWatching is read while the scene is being built, so it must be set before the scene is
  // entered; a later change neither adds nor moves a button. A spectator's menu button takes the
  // corner cell, which for a player belongs to the quick chat.
  kit::Elements controls{
      kit::Shape(Palette::Black.WithAlpha(0))
          .Named("TurnButtonCourtains")
          .Fill()
          .Hidden()
          .Into(scene.TurnButtonCourtains),
      kit::Box().At(Anchor::Center, kTableMiddle).With([&scene](Node& node) { AddTurnButtons(node, scene); }),
      CornerButton("MenuButton", "menu", {0, GameScene::IsWatching ? 0.0f : 1.0f})
          .OnClick(Bind(scene, &GameScene::OpenPauseMenu)),
  };
  // A spectator has no bar to speak or react from.
  if (GameScene::IsWatching) return controls;
  // Stands to the left of the quick chat button, while the menu button is above it.
  controls.push_back(CornerButton("ReactionsButton", "insert_emoticon", {1, 0})
                         .OnClick(Bind(scene, &GameScene::ToggleReactionDialog)));
  controls.push_back(
      CornerButton("QuickChatButton", "chat_bubble", {0, 0}).OnClick(Bind(scene, &GameScene::FastChatClicked)));
  return controls;
}

void AddOverlays(Node& canvas, GameScene& scene) {
  // The overlays follow the same rule of order, so a window added further down covers those above
  // it when both are open.
  scene.AddDebugOverlay(canvas);
  kit::Add(canvas, ReactionPickerView().Into(scene.ChatReactionDialog));
  kit::Add(canvas, CardInfoBarView().Into(scene.TutorialBar));
  scene.MyWinResults = kit::Add(canvas, ResultNoticeView());
  kit::Add(canvas, WaitingPanelView().Into(scene.WaitingPanel));
  kit::Add(canvas, SeatChooserView().Into(scene.ChooseSpotWindow));
  kit::Add(canvas, SpectatorListView().Into(scene.WhosWatchingDialog));
  kit::Add(canvas, TypedChatView().Into(scene.CustomChat));
  // Added last, so that a tooltip lies over all the windows.
  kit::Add(canvas, kit::Tooltip());
}

void BuildMatchScene(Node& root) {
  Stage::Current().Background = Palette::Ground;
  // The component comes first, because everything below either fills its fields or binds its
  // methods to buttons.
  auto& scene = root.AddChild("GameScene").Add<GameScene>();
  AssignSounds(scene);
  // Needed before the canvas is described: the tomato button reads ThrowerSprites at that moment,
  // not when it is first shown.
  AssignPictures(scene);
  AssignTemplates(scene);

  Node& canvas = Stage::AddCanvas("Canvas");
  scene.mainCanvas = canvas;
  // Runs from back to front. The holders, the bars and the effects get boxes of their own, so what
  // is put into them during the match keeps its layer, whenever it is created.
  kit::AddAll(canvas, {
                          Middle(scene),
                          // Under the hands: a line must not hide the reward bubbles of the top hand's cards.
                          ChatLogView().Into(scene.InGameChatWindow),
                          HandPlaces(scene).Named("Holders").Into(scene.HoldersTransform),
                          BarPlaces(scene),
                          TurnGlow().Into(scene.ActualPlayerGlowing),
                          // Behind the bars: the own call and crown appear in the same place.
                          TomatoButton(scene),
                          kit::Box().Named("Bars").Fill().Into(scene.BarsTransform),
                      });
  // Added after the bars, so that a bar reaching into the corner or the middle can't cover the
  // buttons.
  kit::AddAll(canvas, Controls(scene));
  // Thrown tomatoes are created in this box. It lies over bars and controls, so a throw is seen
  // along its whole way, but below the overlays.
  kit::Add(canvas, kit::Box().Named("Effects").Fill().Into(scene.EffectsTransform));
  AddOverlays(canvas, scene);
}

// Nothing reads this constant; constructing it during static initialisation is what makes the
// scene known under its index.
const RegisteredScene kScene(SceneIndex::kMatch, BuildMatchScene);

}  // namespace
}  // namespace kib
