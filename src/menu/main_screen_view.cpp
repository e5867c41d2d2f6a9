/*
 * Builds the menu's main screen, with its large tiles, statistics, invitation button and folding
 * drawer, and two separate groups of round buttons that the menu places beside it. Tile, ExtraItem
 * and Round give the buttons a common look, and the callers supply names, icons and mostly the
 * actions. Controls that are needed later are stored through Into in fields of MainMenu and
 * VokGame, so both objects must exist before these functions run. Several labels are left empty
 * here and get their text through those fields.
 */
#include "menu/main_screen_view.hpp"

#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "menu/vok_game.hpp"
#include "shop/media/external_downloader_indicator.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr Vec2 kTileSize{366, 392};
constexpr float kRoundButton = 104;

/// Shows the badge around its label only while that holds a number other than 0.
class HiddenAtZero final : public Component {
  // Works from the text alone, so whoever writes a count need not show or hide the badge as well.
  // Both an empty text and "0" give alpha 0, while "3" gives 1. The node needs a Fade, and a Label
  // somewhere below it.
  void Animate() override {
    const std::string& count = GetNode().FindBelow<Label>()->Text();
    GetNode().Get<Fade>().Alpha = count.empty() || count == "0" ? 0 : 1;
  }
};

// The offset lets the badge stick out over the corner, 10 to the right and 8 upwards.
kit::Element CornerBadge(Color color = Palette::Alert) { return kit::Badge({}, color).At(Anchor::TopRight, {10, 8}); }

kit::Element Tile(MainMenu& menu, std::string name, const kit::Element& picture, Palette::Shading shading,
                  kit::Elements extras = {}) {
  // Measured from the bottom edge, the hint takes 36 to 98 and the title 104 to 168. The picture
  // is centred at 392 / 2 + 66 = 262, so one that is 156 high begins at 184, clear of the title.
  const kit::Element face = kit::Shape(Palette::White, Metrics::PanelRadius + Metrics::SmallGap)
                                .Shaded(shading.top, shading.bottom)
                                .Edit<Picture>([](Picture& surface) {
                                  surface.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -12}};
                                  surface.EditStyle().highlight = {Palette::White.WithAlpha(0.35f), 3};
                                })
                                .Children({
                                    picture.At(Anchor::Center, {0, 66}),
                                    kit::Title().Centered().OneLine().Dock(Anchor::Bottom, 64, {24, 0, 24, 104}),
                                    kit::Hint()
                                        .Tint(Palette::Text)
                                        .Centered()
                                        .TopAligned()
                                        .Dock(Anchor::Bottom, 62, {20, 0, 20, 36})
                                        .Into(menu.PhoneMenuTexts),
                                })
                                .Children(std::move(extras));
  // No action is bound here, unlike for the other buttons of the screen; the tile is only made
  // clickable and handed over in PhoneMenuButtons.
  return kit::ButtonAround(face)
      .Named(std::move(name))
      .Size(kTileSize.x, kTileSize.y)
      .Clickable()
      .Into(menu.PhoneMenuButtons);
}

kit::Element EventBanner() {
  // The host chooses the colour, so the letters bring their own contrast.
  const kit::Element text = kit::Heading().FontSize(TypeScale::Hint).OneLine().Shadowed();
  // The one constant element serves as the pattern for both texts. The right one has a fixed width
  // of 96, so a long text on the left can't take its room.
  return kit::Pill({text.Grow(), text.RightAligned().Width(96)})
      .Named("EventBanner")
      .Pad(Metrics::WideGap, 0)
      .Gap(Metrics::SmallGap)
      .Size(kTileSize.x - Metrics::Gap, 56)
      .At(Anchor::Bottom, {0, -Metrics::WideGap})
      .Hidden();
}

kit::Element Tiles(MainMenu& menu) {
  const auto art = [](std::string_view emoji) { return kit::Emoji(emoji, 156); };
  // Four tiles and three gaps make the row 4 * 366 + 3 * 36 = 1572 wide. For the shop,
  // CustomizeButton refers to the picture inside the tile; the tile's own button goes into
  // PhoneMenuButtons like the others.
  return kit::Row({
                      Tile(menu, "Create", art("🎉"), Palette::RoseShading),
                      Tile(menu, "Join", art("🔎"), Palette::BlueShading),
                      Tile(menu, "QuickGame", art("⚡"), Palette::GreenShading,
                           {EventBanner().Into(menu.MatchmakingEventBanner)}),
                      Tile(menu, "Shop", art("🛍️").Into(menu.CustomizeButton), Palette::OrangeShading,
                           {CornerBadge().Scaled(1.25f).Hidden().Into(menu.CustomizeNewIndicator),
                            DownloadBadge().At(Anchor::TopLeft, {48, -24}).Pivot(Anchor::Center)}),
                  })
      .Gap(36);
}

kit::Element InviteButton(MainMenu& menu) {
  // The emoji starts at 28 and is 56 wide, so it ends at 84 and the texts begin 16 after it. They
  // take 16 to 48 and 48 to 76 from the top, which leaves 16 below them in the height of 92.
  constexpr float kTextLeft = 100;
  const kit::Element face = kit::Pill({
      kit::Heading().FontSize(TypeScale::Hint).OneLine().Dock(Anchor::Top, 32, {kTextLeft, 16, 28, 0}),
      kit::Hint()
          .FontSize(TypeScale::Small)
          .Tint(Palette::Main)
          .OneLine()
          .Dock(Anchor::Top, 28, {kTextLeft, 48, 28, 0}),
      kit::Emoji("🎁", 56).At(Anchor::Left, {28, 0}),
  });
  // The field gets the pill with the two texts, not the button that is wrapped around it.
  return kit::ButtonAround(face.Into(menu.PhoneCoinInvitePlayersButton))
      .Named("InviteForCoins")
      .Size(350, 92)
      .OnClick(Bind(menu, &MainMenu::FreeCoinsForInviteClicked))
      .ClickSound();
}

// At a width of 140 the caption has more room than the disc of 80. Four items take 560 of the
// drawer's 640, and the gaps between them have to fit in the rest.
kit::Element ExtraItem(std::string name, std::string_view icon, const char* key, Action action) {
  const kit::Element face = kit::Column({
      kit::RoundButtonLook(icon, kit::Tone::Selected, 80),
      kit::Hint(Tr(key)).FontSize(TypeScale::Small).Tint(Palette::SoftText).Centered().OneLine(),
  });
  return kit::ButtonAround(face.Gap(Metrics::SmallGap))
      .Named(std::move(name))
      .Width(140)
      .OnClick(std::move(action))
      .ClickSound();
}

/// A drawer above the top edge, of which only the arrow shows while it is folded.
kit::Element ExtraMenu(MainMenu& menu, VokGame& game) {
  constexpr Vec2 kDrawer{640, 168};
  // Relative to the drawer's centre, which rests kExtraMenuFoldedY above the top edge while
  // folded. The two cancel out, so the folded arrow lies 88 below that edge whatever the constant
  // is.
  constexpr Vec2 kArrow{18, -MenuLayout::kExtraMenuFoldedY - 88};
  // It joins the arrow's disc to the open drawer, and ends short of the icon, which lies below it.
  constexpr Vec2 kNeck{Metrics::ControlHeight - 2, -kArrow.y - kDrawer.y / 2 - 10};
  const kit::Element arrow =
      kit::ButtonAround(kit::Circle(Palette::Row, Metrics::ControlHeight).Children({kit::Icon("chevron_right", 56)}));
  const kit::Element items = kit::Row({
      ExtraItem("Tutorial", "school", "MENU_TUTORIAL", Bind(game, &VokGame::OpenTutorial)),
      ExtraItem("Suggestions", "lightbulb", "MENU_SUGGESTIONS", Bind(game, &VokGame::WriteSuggestionClicked)),
      ExtraItem("Rate", "star", "MENU_RATE", Bind(menu, &MainMenu::RateClicked)),
      ExtraItem("Community", "public", "MENU_COMMUNITY", MainMenu::SteamClicked),
  });
  // The neck and the items start hidden to match the folded position given below. The neck shares
  // the arrow's x so that it stands right above it, and it reaches 1 unit into the drawer so that
  // no seam shows between them.
  return kit::Box(
             {
                 arrow.Named("ExtraArrow")
                     .Size(Metrics::ControlHeight)
                     .At(Anchor::Center, kArrow)
                     .Turned(-90)
                     .OnClick(Bind(game, &VokGame::ToggleExtraMenu)),
                 kit::Shape(Palette::Row, Metrics::PanelRadius).Fill().Solid(),
                 kit::Shape(Palette::Row).Size(kNeck.x, kNeck.y).At(Anchor::Bottom, {kArrow.x, 1 - kNeck.y}).Hidden(),
                 items.Gap(Metrics::SmallGap).Hidden(),
             })
      .Named("ExtraMenu")
      .Size(kDrawer.x, kDrawer.y)
      .At(Anchor::TopRight, {-kDrawer.x / 2 - Metrics::ScreenMargin, MenuLayout::kExtraMenuFoldedY})
      .Pivot(Anchor::Center)
      .Into(game.extraMenu);
}

// The click sound is left to the caller: the buttons of RoundButtonRow add it, those of
// DesktopButtons don't.
kit::Element Round(std::string name, std::string_view icon, Action action, float diameter = kRoundButton) {
  return kit::RoundButton(icon, kit::Tone::Quiet, diameter)
      .Named(std::move(name))
      .Tint(Palette::Row)
      .OnClick(std::move(action));
}

}  // namespace

kit::Element MainScreen(MainMenu& menu, VokGame& game) {
  // Raised by the ticker's height, so that the text stands above the ticker along the bottom edge.
  const kit::Element statistics = kit::Hint().FontSize(TypeScale::Small).Size(380, 156).Into(menu.StatsText);
  return kit::Box({
                      Tiles(menu).At(Anchor::Center, {0, -108}),
                      statistics.At(Anchor::BottomLeft, {48, MenuLayout::kTickerHeight}),
                      InviteButton(menu).At(Anchor::BottomRight, {-Metrics::ScreenMargin, 46}),
                      Round("Admin", "security", Bind(game, &VokGame::AdminClicked), Metrics::ControlHeight)
                          .At(Anchor::TopRight, {-402, -44})
                          .Hidden()
                          .Into(game.adminButton),
                      ExtraMenu(menu, game),
                  })
      .Named("PhoneMain");
}

kit::Element RoundButtonRow(MainMenu& menu, VokGame& game) {
  // `MovePhoneButtonsAway` places the buttons and the row's left edge; this keeps them near the corner when away.
  constexpr float kRightOverhang = 100;
  // Faded(0) supplies the Fade that HiddenAtZero changes and keeps the still empty badge out of
  // sight until its first Animate. The poll's badge is also made inactive below, so it has to be
  // activated before a count can show.
  const kit::Element friendsOnline = CornerBadge(Palette::Good).Faded(0).Attach<HiddenAtZero>();
  const kit::Element votes = CornerBadge(Palette::Selected).Faded(0).Attach<HiddenAtZero>();
  return kit::Box({
                      Round("Options", "settings", Bind(game, &VokGame::OptionsClicked)).ClickSound(),
                      Round("Achievements", "emoji_events", Bind(menu, &MainMenu::ShowAchievements)).ClickSound(),
                      Round("Leaderboard", "leaderboard", Bind(menu, &MainMenu::ShowFullTops)).ClickSound(),
                      Round("Friends", "people", Bind(game, &VokGame::FriendListClicked))
                          .ClickSound()
                          .Children({friendsOnline.Into(menu.FriendsCounterPhone)}),
                      Round("Messages", "mail", Bind(game, &VokGame::MyMessagesClicked))
                          .ClickSound()
                          .Children({CornerBadge().Hidden().Into(menu.MyMessagesCounterAndroid)}),
                      Round("Chat", "chat_bubble", Bind(game, &VokGame::FullScreenChatClicked))
                          .ClickSound()
                          .Children({CornerBadge().Hidden().Into(menu.ChatCounterText)}),
                      Round("Poll", "how_to_vote", Bind(game, &VokGame::PollButtonClicked))
                          .ClickSound()
                          .Children({votes.Hidden().Into(menu.PollCounter)}),
                  })
      .Named("PhoneMainButtons")
      .With([=](Node& row) {
        // The row runs along the bottom edge from the middle to 100 past the right corner: on a
        // canvas 1920 wide, from 960 to 2020. The box doesn't lay out its buttons itself, which is
        // why BuildMenu calls MovePhoneButtonsAway right after adding them.
        row.SetAnchors(Anchor::Bottom, Anchor::BottomRight);
        row.SetOffsets({}, {kRightOverhang, 0});
      });
}

kit::Element DesktopButtons(MainMenu& menu, VokGame& game) {
  // The inbox and friends buttons share their actions with Messages and Friends in RoundButtonRow
  // but have badges of their own, so a new count has to be written to both. Actions given without
  // Bind are static and need no menu.
  return kit::Row({
                      Round("Changes", "history", MainMenu::ChangelogClicked).Into(menu.changelogBtn),
                      Round("Download", "get_app", MainMenu::AndroidDownloadClicked).Into(menu.androidDownloadBtn),
                      Round("CommunityChat", "forum", MainMenu::DiscordClicked).Into(menu.phoneDiscordBtn),
                      Round("Ideas", "lightbulb", Bind(game, &VokGame::WriteSuggestionClicked))
                          .Into(menu.phoneSuggestionsBtn),
                      Round("Inbox", "mail", Bind(game, &VokGame::MyMessagesClicked))
                          .Into(menu.PrivateMessagesButton)
                          .Children({CornerBadge().Hidden().Into(menu.MyMessagesCounter)}),
                      Round("FriendsOnline", "people", Bind(game, &VokGame::FriendListClicked))
                          .Children({CornerBadge(Palette::Good).Into(menu.FriendsCounterPC)}),
                  })
      .Named("DesktopButtons");
}

}  // namespace kib
