/*
 * Fills in what each kind of row shows of its own item. ShopRow::RefreshLayout calls PaintItem
 * after it has set the name and coloured the spotlight, and the preview clicks pass the item on to
 * the appearance window.
 */
#include "shop/rows/row_kinds.hpp"

#include "base/random.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "services/extensions.hpp"
#include "services/resource_cache.hpp"
#include "services/texture_downloader.hpp"
#include "shop/appearance_confetty_helper.hpp"
#include "shop/appearance_window.hpp"
#include "widgets/chat_bar.hpp"

namespace kib {
namespace {

constexpr float kLowestWave = 0.3f;

}  // namespace

void CardStyleAppearanceItem::PaintItem() {
  const Sprite back = TextureDownloader::CardBack(MyStyle.Index);
  for (const Ref<Picture>& card : Cards) card->SetSprite(back);
}

ShopItem ChatBarSchemeItem::Item() const {
  // Brings the chat bar's own entry into the common form that ShopRow uses for price, level and
  // purchase.
  return {MyItem.Index, MyItem.Name, MyItem.UnlocksIn, MyItem.Price, ShopCategory::kChat};
}

void ChatBarSchemeItem::PaintItem() {
  ChatBar::Parse(MyItem.BackgroundColor).Paint(*Bar);
  Nick->SetText("TALVANE");
  Nick->SetColor(Extensions::ToColor(MyItem.NickForeground));
  Message->SetColor(Extensions::ToColor(MyItem.MessageForeground));
}

void WinnerEffectStyleItem::PaintItem() {
  const Template& effect =
      ResourceCache::Get(MyStyle.Category, "WinnerEffects/" + std::to_string(MyStyle.Index)).Object;
  if (effect) LiveCameraObject->Get<AppearanceConfettyHelper>().Show(effect);
}

void WinnerEffectStyleItem::PreviewClicked() { AppearanceWindow::o->WinnerItemPreviewClicked(MyStyle); }

void SoundEffectItem::PaintItem() {
  // Seeded with the item's index, so an item draws the same factors at each painting.
  Random shape(MyStyle.Index);
  for (const Ref<Picture>& bar : Wave) {
    FixHeight(bar->GetNode(), bar->GetNode().Size().y * shape.Float(kLowestWave, 1));
    // Takes the colour that RefreshLayout has just given the spotlight, but opaque, as the glow
    // itself is translucent.
    bar->SetColor(Spotlight->GetColor().WithAlpha(1));
  }
}

void SoundEffectItem::PreviewClicked() { AppearanceWindow::o->SoundItemPreviewClicked(MyStyle); }

void BadgeStyleAppearanceItem::PaintItem() {
  // "-1" stands for no badge and leaves the text empty; "12" would give "<sprite=12>".
  BadgeText->SetText(MyStyle.Data == "-1" ? "" : "<sprite=" + MyStyle.Data + ">");
}

}  // namespace kib
