/*
 * Fills the shop's tabs with rows and marks the selected one. FillTab builds a tab on its first
 * visit only and then calls HighlightSelection, which goes through UseStoreItem to the rows of
 * that category. Cards and player bars are built by routines over several frames, so these set the
 * highlight again when they finish. Rows that are presented are also recorded in
 * SeenStoreItemsString, which the window saves when it is destroyed.
 */
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/layering.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "shop/appearance_window.hpp"
#include "shop/rows/row_kinds.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

/// A bar's plate, downloaded background, avatar and name.
constexpr int kStillPartsOfBar = 4;

// Event items appear only to players who own them; all others are listed even while locked, and
// the level is checked on the click.
bool IsListed(std::string_view category, int index, int unlocksIn) {
  return unlocksIn != kEventItem || AppearanceWindow::IsItemBought(category, index);
}

std::vector<ShopItem> ListedItems(std::string_view category) {
  std::vector<ShopItem> items;
  for (const ShopItem& item : Props::ShopItems) {
    if (item.Category == category && IsListed(category, item.Index, item.UnlocksIn)) items.push_back(item);
  }
  return items;
}

template <class Row>
Row& MakeRow(const Template& recipe, Node& parent, const ShopItem& item) {
  Row& row = recipe.Instantiate<Row>(parent);
  row.GetNode().SetName(std::to_string(item.Index));
  row.MyStyle = item;
  return row;
}

// A stand-alone seat made from the account, since a bar paints a seat and the shop has no match to
// take one from. A missing badge becomes -1.
SeatPtr OwnSeat() {
  const VokAccount& account = *Connection::MyAccount;
  auto seat = std::make_shared<PlayerSession>();
  seat->PlayerID = account.PlayerID;
  seat->Nickname = account.NickName;
  seat->Avatar = account.Avatar;
  seat->XP = account.XP();
  seat->CustomAvatar = account.GetProperty("CustomAvatar", "0");
  seat->Badge = account.GetProperty(SelectionProperty(ShopCategory::kBadges), -1);
  return seat;
}

/// A still picture of the player's own bar in that skin.
void AddBarPreview(Node& row, const Template& recipe, const ShopItem& item) {
  Node& copy = recipe.Instantiate(row);
  auto& bar = copy.Get<QXPlayerBar>();
  copy.SetScale(1);
  bar.Paint(OwnSeat());
  if (!item.Data.empty()) {
    // Only the first field names the background: "12;x" gives 12, and a field that is not a number
    // gives 0.
    bar.CustomBackgroundID = TryParseInt(Split(item.Data, ';').front()).value_or(0);
    bar.NickName->SetColor(Palette::White);
    bar.LoadRemoteBackground();
  }

  // The component goes only after Paint and the background request have used it; from here on the
  // copy is just a picture.
  bar.SetEnabled(false);
  bar.Remove();
  copy.Get<Button>().Remove();
  // Lets clicks pass through the copy to the row beneath it.
  copy.GetOrAdd<Fade>().TakesHits = false;
  for (Node* part : copy.Children()) {
    // Keeps the children at places 0 to 3, and later ones only if their name contains "Points".
    if (part->SiblingIndex() >= kStillPartsOfBar && !Contains(part->Name(), "Points")) part->Destroy();
  }
  copy.SetAnchors(row.Pivot(), row.Pivot());
  copy.SetLocalPosition(PlayerBarShopItem::kPreviewPosition);
}

}  // namespace

void AppearanceWindow::FillTab(int tab) {
  // Indexed by tab number, so the order must match kShopTabs; the same goes for kHighlights below.
  static constexpr std::array kFills{
      &AppearanceWindow::LoadCardStyles,    &AppearanceWindow::LoadChatBars,     &AppearanceWindow::LoadPlayerBars,
      &AppearanceWindow::LoadWinnerEffects, &AppearanceWindow::LoadSoundEffects, &AppearanceWindow::LoadThrowers,
      &AppearanceWindow::LoadBadges,
  };
  // The flag is set before the loader runs, so coming back while a routine is still adding rows
  // does not start a second one and double them. If it was already set, only the highlight is
  // refreshed.
  if (!std::exchange(TabsLoaded.at(tab), true)) (this->*kFills.at(tab))();
  HighlightSelection(tab);
}

void AppearanceWindow::HighlightSelection(int tab) {
  const ShopTab& shown = kShopTabs.at(tab);
  // An account without a stored selection gets the tab's default index.
  UseStoreItem(shown.category,
               Connection::MyAccount->GetProperty(SelectionProperty(shown.category), shown.defaultIndex));
}

void AppearanceWindow::UseStoreItem(const std::string& category, int index) {
  static constexpr std::array kHighlights{
      &AppearanceWindow::HighlightCardStyleItem, &AppearanceWindow::HighlightChatItem,
      &AppearanceWindow::HighlightPlayerBarItem, &AppearanceWindow::HighlightWinnerEffectItem,
      &AppearanceWindow::HighlightSoundItem,     &AppearanceWindow::HighlightThrowerItem,
      &AppearanceWindow::HighlightBadge,
  };
  const auto tab = std::ranges::find(kShopTabs, category, &ShopTab::category);
  // A category without a tab is ignored. Otherwise its position in kShopTabs picks the function,
  // so the third tab's category calls HighlightPlayerBarItem.
  if (tab != kShopTabs.end()) (this->*kHighlights.at(tab - kShopTabs.begin()))(index);
}

void AppearanceWindow::Highlight(const Node& rows, int index) {
  for (const Node* node : rows.Children()) {
    // Each child of a content node must carry a ShopRow, so nothing else may be placed among the
    // rows.
    auto& row = node->Get<ShopRow>();
    // Every row is set, not just the chosen one, which also clears the previous mark. An index
    // that matches no row leaves none checked.
    row.MakeChecked(row.Item().Index == index);
  }
}

Routine AppearanceWindow::MakeCardRows() {
  for (const ShopItem& item : ListedItems(ShopCategory::kCards)) {
    Present(MakeRow<CardStyleAppearanceItem>(CardStyleItem, *CardStyleContent, item));
    // One row per frame spreads the cost of building a long list.
    co_await EndOfFrame();
  }
  // FillTab set the highlight before most rows existed, so it is repeated here. If another tab is
  // showing by now, ChangeTab will do it on the next visit.
  if (CardStyleContent->IsActiveInScene()) HighlightSelection(kCardsTab);
}

void AppearanceWindow::LoadChatBars() {
  for (const ChatBarStyle& style : Props::ChatBarStyles) {
    // Chat bars have a catalogue of their own, so ListedItems cannot be used and its ownership
    // rule is applied here.
    if (!IsListed(ShopCategory::kChat, style.Index, style.UnlocksIn)) continue;
    auto& row = ChatBarItem.Instantiate<ChatBarSchemeItem>(*ChatBarContent);
    row.MyItem = style;
    Present(row);
  }
}

void AppearanceWindow::LoadPlayerBars() {
  if (!CustomBarTemplate) CustomBarTemplate = ResourceCache::Get(ShopCategory::kPlayerBar, "Bars/BarCustom").Object;
  StartRoutine(MakePlayerBarRows());
}

Routine AppearanceWindow::MakePlayerBarRows() {
  int made = 0;
  for (const ShopItem& item : ListedItems(ShopCategory::kPlayerBar)) {
    auto& row = PlayerBarItem.Instantiate<PlayerBarShopItem>(*PlayerBarContent);
    row.MyItem = item;
    row.RefreshLayout();
    // Items with data share one custom recipe and differ by downloaded background; those without
    // have a recipe of their own, such as "Bars/Bar3" for index 3.
    const Template recipe = item.Data.empty()
                                ? ResourceCache::Get(item.Category, fmt::format("Bars/Bar{}", item.Index)).Object
                                : CustomBarTemplate;
    // Without a recipe the row stays, but has no preview and is not marked as seen.
    if (recipe) {
      AddBarPreview(row.GetNode(), recipe, item);
      ItemSeen(item.Category, item.Index);
    }
    // Waits after every second row: rows 1 and 2 share a frame, then 3 and 4.
    if (++made % 2 == 0) co_await EndOfFrame();
  }
  if (PlayerBarContent->IsActiveInScene()) HighlightSelection(kPlayerBarsTab);
}

void AppearanceWindow::LoadWinnerEffects() {
  int place = 0;
  for (const ShopItem& item : Props::ShopItems) {
    if (item.Category != ShopCategory::kWinnerEffect) continue;
    // These rows already exist and are matched by order, not by index. There must be at least one
    // per effect in the catalogue, and event items are not filtered out because that would shift
    // the places.
    auto& row = WinnerEffectsScrollContent->Child(place++).Get<WinnerEffectStyleItem>();
    row.MyStyle = item;
    Present(row);
  }
}

void AppearanceWindow::LoadSoundEffects() {
  for (const ShopItem& item : ListedItems(ShopCategory::kSounds)) {
    Present(MakeRow<SoundEffectItem>(SoundItemTemplate, *SoundsContent, item));
  }
}

void AppearanceWindow::LoadThrowers() {
  for (const ShopItem& item : ListedItems(ShopCategory::kThrowers)) {
    auto& row = MakeRow<ThrowerAppearanceItem>(ThrowersItem, *ThrowersContent, item);
    // The item's index is also the position of its sprite; at() throws if the list is too short.
    row.Thrower->SetSprite(ThrowerSprites.at(item.Index));
    row.Thrower->SetNativeSize();
    Present(row);
  }
}

void AppearanceWindow::LoadBadges() {
  for (const ShopItem& item : ListedItems(ShopCategory::kBadges)) {
    Present(MakeRow<BadgeStyleAppearanceItem>(BadgeItemTemplate, *BadgesContent, item));
  }
}

void AppearanceWindow::Present(ShopRow& row) {
  row.RefreshLayout();
  const ShopItem item = row.Item();
  ItemSeen(item.Category, item.Index);
}

void AppearanceWindow::ItemSeen(std::string_view category, int index) {
  // The slashes on both sides keep indexes apart: "/x_1/" is not found inside "/x_12/". Checking
  // first stops the saved string from growing on each visit.
  const std::string marker = fmt::format("/{}_{}/", category, index);
  if (!Contains(SeenStoreItemsString, marker)) SeenStoreItemsString += marker;
}

}  // namespace kib
