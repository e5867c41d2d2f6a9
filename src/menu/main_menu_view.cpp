#include "menu/main_menu_view.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/scene/graphic_list.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/boards/activity_feed.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/phone_activity.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/main_screen_view.hpp"
#include "menu/menu_layout.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "social/chat/menu_chat.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"
#include "theme/logo.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

using namespace MenuLayout;

constexpr float kRoomCenterY = kReferenceCanvasSize.y - kTopBand - kRoom.y / 2;

/// Ghosts of cards that hang from the strip's growing right edge, and so sail across the screen.
kit::Element DriftingCards() {
  // The strip jumps back by a whole number of periods.
  constexpr float kPeriod = 1095;
  constexpr int kPeriods = 9;
  const kit::Element card = kit::Shape(Palette::White.WithAlpha(0.025f), Metrics::SmallRadius).Size(102, 149);
  kit::Elements cards;
  for (int i = 0; i < kPeriods; ++i) {
    cards.push_back(card.At(Anchor::Right, {-kPeriod * i, 250}).Turned(16));
    cards.push_back(card.At(Anchor::Right, {-kPeriod * (i + 0.55f), 150}).Turned(-22).Scaled(0.7f));
  }
  return kit::Box(cards).Named("Drift").Fill().Pivot(Anchor::Left).With([](Node& strip) {
    strip.SetRelativeSize({525, 0});
  });
}

kit::Element LogoBlock(MainMenu& menu) {
  const Vec2 bar = kTitleBar / kLogoScale;
  const kit::Element titleBar = kit::Pill({
      kit::Heading(Tr("ORRIMEL")).FontSize(TypeScale::Hint).Centered().OneLine().Fill().Into(menu.LogoDescText),
      kit::RoundButton("close", kit::Tone::Quiet, bar.y - 12)
          .Named("TitleClose")
          .At(Anchor::Right, {-6, 0})
          .OnClick(Bind(menu, &MainMenu::EscapeClicked))
          .Hidden()
          .Into(menu.TitleCloseBtn),
  });
  return kit::Box({
                      kit::Logo(156).At(Anchor::Top, {0, -32}).Faded().Into(menu.OnlyLogo),
                      titleBar.Named("TitleBar")
                          .Size(bar.x, bar.y)
                          .At(Anchor::Top, {0, -185})
                          .Edit<Picture>([](Picture& surface) { surface.SetEnabled(false); }),
                  })
      .Named("LogoBlock")
      .At(Anchor::Top, {0, kLogoShownY})
      .Scaled(kLogoScale);
}

/// An empty screen whose anchors lie so that it fills the room once it has this scale and these edges. Until then it
/// is as high as the room.
kit::Element Screen(std::string name, float scale, Edges edges) {
  return kit::Box().Named(std::move(name)).Faded().Hidden().With([=](Node& panel) {
    const Vec2 half = kRoom / scale / 2;
    const float bottom = kRoomCenterY - half.y - edges.bottom;
    const float top = kRoomCenterY + half.y - edges.top;
    const float spare = kRoom.y / 2 - half.y;
    panel.SetAnchors({0.5f, bottom / kReferenceCanvasSize.y}, {0.5f, top / kReferenceCanvasSize.y});
    panel.SetOffsets({-half.x, edges.bottom - spare}, {half.x, edges.top + spare});
  });
}

kit::Element SidePanel(std::string name, Vec2 corner, float x) {
  return kit::Box().Named(std::move(name)).Size(kSidePanel.x, kSidePanel.y).At(corner, {x, -kTopBand});
}

void AddLobbyScreens(MainMenu& menu) {
  CreateLobbyContent& lobby = BuildOwnLobby(*menu.LobbyPanel, menu.GetNode().Parent());
  menu.CreateContent = lobby;
  menu.createContent_StartButton = lobby.StartButtonContent->GetNode().Parent();
  menu.maxTimeoutSlider = lobby.Sliders[CreateLobbyContent::kTurnTime]->slider;
  menu.maxCardsSlider = lobby.Sliders[CreateLobbyContent::kCardCount]->slider;
  menu.MaxScoreSlider = lobby.Sliders[CreateLobbyContent::kWinScore]->slider;
  menu.matchmakingContent = BuildQuickMatch(*menu.MatchmakingPanel);

  // The mode explains itself when its switch is first used.
  menu.ToIntroduce = "DrawToMatch";
  lobby.propsTransform->Child("Draw2Match").Get<Button>().OnClick.Add(Bind(menu, &MainMenu::IntroduceNext));
}

void BuildMenu(MainMenu& menu, VokGame& game) {
  const Vec2 quickMatch = kRoom / kQuickMatchScale;
  kit::AddAll(menu.GetNode(),
              {
                  DriftingCards().Into(menu.MenuBgRect),
                  SidePanel("MenuChat", Anchor::TopLeft, Metrics::ScreenMargin).Into(menu.MenuChat_),
                  SidePanel("MenuTop", Anchor::TopRight, -Metrics::ScreenMargin).Into(menu.MenuTop),
                  MainButtonList().Size(600, 470).At(Anchor::Bottom, {0, 164}).Faded().Into(menu.MainMenuButtons),
                  DesktopButtons(menu, game).At(Anchor::Bottom, {0, kTickerHeight}),
                  Screen("LobbyBrowser", kBrowserScale, kEnlargedBrowserEdges).Into(menu.lobbiesContent),
                  Screen("OwnLobby", kLobbyScale, kEnlargedLobbyEdges).Into(menu.LobbyPanel),
                  kit::Box()
                      .Named("QuickMatch")
                      .Size(quickMatch.x, quickMatch.y)
                      .At(Anchor::Center, {0, kRoomCenterY - kReferenceCanvasSize.y / 2})
                      .Faded()
                      .Hidden()
                      .Into(menu.MatchmakingPanel),
                  LogoBlock(menu).Into(menu.LogoRect),
                  MainScreen(menu, game).Fill().Faded().Hidden().Into(menu.PhoneMain),
                  RoundButtonRow(menu, game).Into(menu.PhoneMainButtons),
                  kit::Box().Named("Ticker").Dock(Anchor::Bottom, kTickerHeight),
              });
  menu.anchoredLogoY = kLogoShownY;

  BuildMenuChat(*menu.MenuChat_, game);
  menu.MovePhoneButtonsAway(false);
  game.topMenu = BuildTopMenu(*menu.MenuTop, menu);
  BuildLobbyBrowser(menu);
  AddLobbyScreens(menu);
  Node& ticker = menu.GetNode().Child("Ticker");
  BuildPhoneActivity(ticker);
  AddActivityFeed(ticker);
}

constexpr float kFaintestText = 0.05f;

/// How far from the middle of `band` the alert may reach without lying over a text of the menu's own `screens` that
/// is drawn before it. A text across the middle narrows nothing, since nothing would be left. Windows open over the
/// menu narrow nothing either: the alert lies over them whole.
float ReachBesideTexts(std::span<const Node* const> screens, const Rect& band, float reach) {
  const float middle = band.Center().x;
  for (const PlacedGraphic& placed : Stage::Graphics()) {
    const Node& node = placed.graphic->GetNode();
    if (std::ranges::none_of(screens, [&node](const Node* screen) { return screen && node.IsWithin(*screen); }))
      continue;
    const auto* label = dynamic_cast<const Label*>(placed.graphic);
    if (!label || placed.alpha * label->Alpha() < kFaintestText) continue;
    for (const Rect& line : label->SelectionRects(0, label->CharacterCount())) {
      Rect ink = placed.toCanvas.Bounds(line);
      if (placed.clip) ink = ink.Intersection(*placed.clip);
      if (ink.IsEmpty() || !ink.Overlaps(band)) continue;
      if (ink.Max().x <= middle) reach = std::min(reach, middle - ink.Max().x);
      if (ink.x >= middle) reach = std::min(reach, ink.x - middle);
    }
  }
  return reach;
}

/// Where the alerts come down. While a screen's title bar is in sight it is everything below that bar, so that an
/// alert never hides the title; otherwise it is the top edge between the player's bar and the coins. It narrows
/// further where texts of the menu's own screens lie beside the alert's way down, so that it covers none of them, but
/// never so far that its message is cut. It cuts off
/// what lies above it, so that an alert comes out from under the title bar.
class AlertRoom final : public Component {
 public:
  AlertRoom(const MainMenu& menu, const VokGame& game) : menu_(menu), game_(game) {}

 private:
  void Animate() override {
    Node& room = GetNode();
    const Rect canvas = room.Parent().CanvasBounds();
    const float unit = room.Parent().CanvasScale().y;
    const Node& titleBar = menu_.LogoDescText->GetNode().Parent();
    const float titleBottom = titleBar.CanvasBounds().y;
    const bool underTitle = menu_.GetNode().IsActiveInScene() && titleBar.Get<Picture>().IsEnabled() &&
                            titleBottom < canvas.Max().y && canvas.Max().y - titleBottom < kTopBand * unit;
    float top = 0;
    float side = 0;
    if (underTitle) {
      top = canvas.Max().y - titleBottom;
    } else if (game_.mainBar->GetNode().IsActiveInScene()) {
      // As far from the middle as the nearer of the two allows.
      const Node& bar = game_.mainBar->GetNode();
      const float middle = canvas.Center().x;
      const float reach =
          std::min(middle - bar.Child("Profile").CanvasBounds().Max().x, bar.Child("Coins").CanvasBounds().x - middle);
      side = std::max(0.0f, canvas.width / 2 - reach);
    }
    if (const Node& alert = room.Child(0); alert.IsActiveInScene()) {
      const float roomTop = canvas.Max().y - top;
      const float lowest = roomTop + (MainMenuAlert::kShownY - alert.Size().y / 2) * unit;
      const Rect band = Rect::Between({canvas.x, lowest}, {canvas.Max().x, roomTop});
      const std::array<const Node*, 3> screens{&menu_.GetNode(), menu_.FullTop.Get(), menu_.FullAchievements.Get()};
      const float whole = (alert.Get<MainMenuAlert>().LeastWidth() / 2 + Metrics::SmallGap) * unit;
      const float reach =
          std::max(ReachBesideTexts(screens, band, canvas.width / 2), std::min(whole, canvas.width / 2));
      side = std::max(side, canvas.width / 2 - reach);
    }
    const Vec2 min{side / unit, 0};
    const Vec2 max{-side / unit, -top / unit};
    if (room.OffsetMin() != min || room.OffsetMax() != max) room.SetOffsets(min, max);
  }

  const MainMenu& menu_;
  const VokGame& game_;
};

kit::Element AlertRoomFor(const kit::Element& strip, MainMenu& menu, VokGame& game) {
  return kit::Box({strip}).Named("AlertRoom").Fill().Clipped().With([&menu, &game](Node& room) {
    room.Add<AlertRoom>(menu, game);
  });
}

kit::Element QueueNotice(VokGame& game) {
  constexpr float kStopDiameter = Metrics::Target - Metrics::Gap;
  const kit::Element stop = kit::RoundButton("close", kit::Tone::Quiet, kStopDiameter)
                                .Named("StopQueue")
                                .ClickSound()
                                .OnClick(Bind(game, &VokGame::StopQueue));
  return AlertStrip(false)
      .Named("QueueAlert")
      .Pad({.left = Metrics::ScreenMargin, .right = Metrics::SmallGap})
      .Children({stop});
}

}  // namespace

MainMenu& AddMainMenu(Node& canvas, VokGame& game) {
  Stage::Build([&] {
    kit::Add(canvas, PlayerBarStrip().Into(game.mainBar));
    kit::Add(canvas, kit::Box().Named("MainMenu").Fill().Faded().Hidden().Attach<MainMenu>().Into(game.mainMenu));
    MainMenu& menu = *game.mainMenu;
    BuildMenu(menu, game);

    // These show while the menu is hidden, and the alerts also over the windows that open later.
    kit::AddAll(canvas, {
                            kit::Box().Named("FullTop").Fill().Hidden().Into(menu.FullTop),
                            kit::Box().Named("FullAchievements").Fill().Hidden().Into(menu.FullAchievements),
                            AlertRoomFor(QueueNotice(game).Into(menu.inQueueAlert), menu, game),
                            kit::Box({AlertRoomFor(AlertStrip(true).Into(menu.menuAlert), menu, game)})
                                .Fill()
                                .Attach<Canvas>(Layer::Notice),
                        });
    BuildFullTops(*menu.FullTop, menu);
    BuildAchievements(*menu.FullAchievements);
  });
  return *game.mainMenu;
}

}  // namespace kib
