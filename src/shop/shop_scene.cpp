/*
 * Builds the shop's scene from code: an appearance window on its own page, a backdrop behind it,
 * and the header, tab strip, shelves and info line in one column. The builders receive the window
 * and hand it their elements through `Into`, so the window's component must exist before they run.
 * The tab strip follows `kShopTabs`, while the shelves are written out by hand in that same order,
 * and a tab's index is what links the two. One shelf is shown and marked at the end, once the
 * elements are in place.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "net/scene_index.hpp"
#include "shop/appearance_window.hpp"
#include "shop/card_cover_content.hpp"
#include "shop/rows/row_views.hpp"
#include "table/bars/thrower_skins.hpp"
#include "theme/effects.hpp"
#include "theme/kit.hpp"
#include "theme/layers.hpp"

namespace kib {
namespace {

constexpr float kWidth = 1776;
constexpr float kHeaderHeight = 104;
// The seven tabs take 7 * 244 = 1708 of the page's 1776 units before gaps and padding. An eighth
// would make 1952 and depend on the strip's horizontal scrolling.
constexpr float kTabWidth = 244;
constexpr float kStripHeight = 88;

kit::Element Twinkles() {
  return kit::Particles({.sprites = {Sprite::Icon("auto_awesome")},
                         .colors = {Palette::Gold.WithAlpha(0.3f), Palette::Hint.WithAlpha(0.25f)},
                         .rate = 6,
                         .life = {3, 5},
                         .size = {20, 48},
                         .endScale = 0.3f,
                         .speed = {10, 30},
                         .direction = {70, 110}})
      .Fill();
}

// The title label grows into whatever width the fixed parts leave, which pushes the coin pill to
// the right end. The title and the coin count get no text here, just a place in the window.
kit::Element Header(AppearanceWindow& shop) {
  const kit::Element coins = kit::Title().Centered().OneLine().Grow().Into(shop.CoinsText);
  return kit::Row({
                      kit::RoundButton("arrow_back")
                          .Named("Close")
                          .OnClick(Bind(shop, &AppearanceWindow::CloseClicked))
                          .ClickSound(),
                      kit::Emoji("🛍️", 72),
                      kit::Title(Tr("TITLE_SHOP")).TextColor(Palette::Main),
                      kit::Icon("chevron_right").Tint(Palette::Hint),
                      kit::Title().OneLine().Grow().Into(shop.TitleText),
                      kit::Pill({kit::Emoji("🪙", 58), coins}).Size(290, Metrics::ButtonHeight),
                  })
      .Height(kHeaderHeight);
}

kit::Element Captions(AppearanceWindow& shop) {
  kit::Elements tabs;
  // `index` advances inside the click binding, so each button is bound to its own position in
  // `kShopTabs`: 0 for the cards, 6 for the badges. `ChangeTab` receives that number.
  for (int index = 0; const ShopTab& tab : kShopTabs) {
    const kit::Element caption = kit::Text().Named("Label").FontSize(TypeScale::Hint).OneLine().Into(shop.TabTexts);
    const kit::Element face = kit::Row({kit::Emoji(tab.emoji, 36), caption})
                                  .Background(Palette::Clear, Metrics::SmallRadius)
                                  .Gap(Metrics::SmallGap)
                                  .Pad(Metrics::SmallGap, 0)
                                  .AlignX(Align::Center);
    // The strip's height less a small gap above and below, so that a change of `kStripHeight`
    // resizes the buttons with it.
    tabs.push_back(kit::ButtonAround(face)
                       .Named(tab.category)
                       .Size(kTabWidth, kStripHeight - 2 * Metrics::SmallGap)
                       .OnClick(Bind(shop, &AppearanceWindow::ChangeTab, index++))
                       .ClickSound());
  }
  const kit::Element row = kit::Row(tabs).Gap(Metrics::SmallGap).Pad(10, 0).Attach<TabBar>().Into(shop.TabMarks);
  return kit::Scroller(row, Axis::Horizontal)
      .Named("Tabs")
      .Background(Palette::Night.WithAlpha(0.55f), Metrics::ControlRadius)
      .Height(kStripHeight)
      .Into(shop.CaptionScrollRect);
}

// Each call adds a shelf to `TabContents`, so the order of the calls decides the shelf's index.
// The node that holds the rows goes to `content`, and the shelf starts hidden.
kit::Element Shelf(AppearanceWindow& shop, Vec2 cell, Ref<Node>& content, kit::Elements rows = {}) {
  return kit::GridList({.size = cell}, std::move(rows)).Fill().ContentInto(content).Into(shop.TabContents).Hidden();
}

// One row for each winner effect in the catalogue, built along with the scene. The other shelves
// start without rows, and their row templates are set in `BuildShopScene`.
kit::Elements EffectRows() {
  const auto count = std::ranges::count(Props::ShopItems, ShopCategory::kWinnerEffect, &ShopItem::Category);
  return kit::Elements(count, kit::Element().With(RowViews::BuildEffectRow));
}

/// Takes the cell that the effects leave free.
kit::Element EffectsHint() {
  // The same cell size as the effects' shelf uses, so the hint keeps to the grid when the size
  // changes. It hangs one cell and one wide gap below the top right corner.
  constexpr Vec2 kCell = RowViews::kEffectCell;
  return kit::Column({kit::Emoji("🏆", 96), kit::Hint(Tr("SHOP_EFFECTS_HINT")).Centered()})
      .Pad(Metrics::WideGap)
      .AlignY(Align::Center)
      .Size(kCell.x, kCell.y)
      .At(Anchor::TopRight, {0, -kCell.y - Metrics::WideGap});
}

// The shelves stand in the order of `kShopTabs`, from cards to badges. A new category needs its
// place in both lists, or the tabs after it would open the wrong shelf.
kit::Element Shelves(AppearanceWindow& shop) {
  using namespace RowViews;
  // The animator is switched off while the spinner is built, so it stands still until it is
  // enabled.
  const kit::Element spinner = kit::Spinner(120).Edit<Animator>([](Animator& ownSpin) { ownSpin.SetEnabled(false); });
  return kit::Box({
                      Shelf(shop, kCardCell, shop.CardStyleContent),
                      Shelf(shop, kBarCell, shop.ChatBarContent),
                      Shelf(shop, kBarCell, shop.PlayerBarContent),
                      Shelf(shop, kEffectCell, shop.WinnerEffectsScrollContent, EffectRows()),
                      Shelf(shop, kSmallCell, shop.SoundsContent),
                      Shelf(shop, kSmallCell, shop.ThrowersContent),
                      Shelf(shop, kSmallCell, shop.BadgesContent),
                      EffectsHint().Into(shop.WinnerEffectPreviews).Hidden(),
                      spinner.Into(shop.LoadingObject),
                  })
      .Named("Shelves")
      .Grow();
}

void BuildShopScene(Node& /*root*/) {
  Node& page = Stage::AddCanvas("Canvas").AddChild("Shop");
  page.Stretch();
  // Added before anything is built, because the builders below write into its fields.
  auto& shop = page.Add<AppearanceWindow>();
  shop.CardStyleItem = Template("CardRow", RowViews::BuildCardRow);
  shop.ChatBarItem = Template("ChatRow", RowViews::BuildChatRow);
  shop.PlayerBarItem = Template("PlayerBarRow", RowViews::BuildPlayerBarRow);
  shop.SoundItemTemplate = Template("SoundRow", RowViews::BuildSoundRow);
  shop.ThrowersItem = Template("ThrowerRow", RowViews::BuildThrowerRow);
  shop.BadgeItemTemplate = Template("BadgeRow", RowViews::BuildBadgeRow);
  shop.ThrowerSprites = ThrowerSkins::Sprites();
  // Pushed in ascending order, so that a sprite's index is the number of its built-in back.
  for (int back = 0; back < CardCoverContent::kBackCount; ++back) {
    shop.CardSprites.push_back(CardCoverContent::BuiltInBack(back));
  }

  kit::AddAll(Stage::AddCanvas("Backdrop", Layer::Backdrop),
              {kit::Backdrop(), Twinkles().Into(shop.BackgroundParticles)});
  kit::Add(page, kit::Column({
                                 Header(shop),
                                 Captions(shop),
                                 Shelves(shop),
                                 kit::Hint().Centered().OneLine().Height(36).Into(shop.BottomInfoText),
                             })
                     .Gap(12)
                     .Pad(0, Metrics::Gap)
                     .Size(kWidth, kReferenceCanvasSize.y));
  // This must follow `kit::Add`, which puts the shelves and the tab bar in place. All shelves were
  // built hidden, so the one shown here and the mark on the strip have to name the same tab.
  shop.TabContents.at(kCardsTab)->SetActive(true);
  shop.TabMarks->Select(kCardsTab);
}

// Constructing this constant at program start registers the builder under the shop's scene index;
// nothing else here refers to `BuildShopScene`.
const RegisteredScene kScene(SceneIndex::kShop, BuildShopScene);

}  // namespace
}  // namespace kib
