/*
 * Holds what all rows share: RefreshLayout writes the texts and decides which tag applies,
 * MakeChecked marks the chosen row, and CheckVisiblity applies these flags to the child nodes. The
 * flags take effect at the next check, not at once.
 */
#include "shop/rows/shop_row.hpp"

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/translator.hpp"
#include "shop/appearance_window.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr float kCheckInterval = 0.2f;
constexpr std::array kLights{Palette::Alert,        Palette::Info, Palette::Good, Palette::Warm,
                             Palette::DarkCardEdge, Palette::Good, Palette::Main};

std::string AvailableText() { return "<color=#00FF9B>" + Translator::Get("TITLE_AVAIABLE") + "</color>"; }

}  // namespace

void ShopRow::RefreshLayout() {
  const ShopItem item = Item();
  NameText->SetText(ToUpper(item.Name));
  // The lights repeat by position: the row at index 9 takes light 9 % 7 = 2.
  if (Spotlight) Spotlight->SetColor(kLights[GetNode().SiblingIndex() % kLights.size()].WithAlpha(Spotlight->Alpha()));
  PaintItem();

  const bool hasTerms = item.UnlocksIn != kAnyLevel;
  // Only an item without a price can be locked by level; a priced one shows its price until it is
  // bought.
  const bool locked = hasTerms && item.Price <= 0 && Connection::MyAccount->LevelFromPoints < item.UnlocksIn;
  isPaidVisible = hasTerms && item.Price > 0 && !AppearanceWindow::IsItemBought(item.Category, item.Index);
  isUnlockVisible = !isPaidVisible;
  PriceText->SetText(std::to_string(item.Price));
  UnlockText->SetText(locked ? Translator::Get("APPR_UNLOCKS_IN_X_LEVEL", fmt::format("<b>{}</b>", item.UnlocksIn))
                             : AvailableText());
}

void ShopRow::MakeChecked(bool state) {
  isChecked = state;
  // Unchecking leaves the tags as they are, so RefreshLayout has to run to bring back a price or
  // level. RefreshLayout also overwrites the tags set here, so a chosen row must be checked after
  // it.
  if (!state) return;
  isPaidVisible = false;
  isUnlockVisible = true;
  UnlockText->SetText(AvailableText());
}

void ShopRow::Clicked() { AppearanceWindow::o->BuyItemRequest(Item()); }

void ShopRow::Step() {
  // Limits the check to about five times a second for each row.
  if (Time::Now() <= CheckTime) return;
  CheckTime = Time::Now() + kCheckInterval;
  CheckVisiblity();
}

void ShopRow::CheckVisiblity() {
  const bool visible = AppearanceWindow::IsCardItemOnScreen(GetNode());
  for (Node* child : GetNode().Children()) {
    const bool unwanted = (CheckMark == child && !isChecked) || (paidPanel == child && !isPaidVisible) ||
                          (unlockPanel == child && !isUnlockVisible);
    // Switches the children and not the row itself, so the row's Step goes on and can show them
    // again.
    child->SetActive(visible && !unwanted);
  }
}

}  // namespace kib
