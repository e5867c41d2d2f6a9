/*
 * Handles a click on an item, from the checks before a purchase to the previews of effects and
 * sounds. BuyItemRequest changes nothing locally: it sends a request or shows a box, and the
 * selection moves when the server's answer arrives. An effect preview hides the shop and is ended
 * from Step through EndEffectPreviewWhenDue, while a sound preview runs as a routine that a new
 * click restarts.
 */
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "shop/appearance_window.hpp"

namespace kib {
namespace {

constexpr float kEffectPreviewSeconds = 5;
constexpr Vec2 kEffectPosition{0, 8};
constexpr int kEffectOrder = 10;
constexpr double kPauseBetweenSounds = 1;

int MyCoins() { return Connection::MyAccount->GetProperty("Coins", 0); }

std::string KindName(const ShopItem& item) {
  const auto tab = std::ranges::find(kShopTabs, item.Category, &ShopTab::category);
  return Translator::Get(tab == kShopTabs.end() ? "APPR_ITEM_OTHER" : tab->kindKey);
}

void AskServerFor(const ShopItem& item) { Connection::Send("UseStoreItem", item.Category, item.Index); }

void Refuse(std::string_view captionKey, const std::string& text) {
  MessageBox::ShowSimpleQuestion(Translator::Get(captionKey), text, std::nullopt, Translator::Get("BTN_NO"));
}

}  // namespace

void AppearanceWindow::BuyItemRequest(const ShopItem& item) {
  // Free and owned items skip the coin check but still have to pass the level check. With
  // UnlocksIn 10, a player at level 9 is refused and one at level 10 sends the request.
  if (item.Price <= 0 || IsItemBought(item.Category, item.Index)) {
    if (item.UnlocksIn == kAnyLevel || Connection::MyAccount->LevelFromPoints >= item.UnlocksIn) {
      return AskServerFor(item);
    }
    return Refuse("APPR_ITEM_LOCKED_TITLE", Translator::Get("APPR_ITEM_LOCKED_MESSAGE_FOR_NOW", item.UnlocksIn));
  }
  // Having exactly the price is enough. The level is not looked at on this path.
  if (MyCoins() < item.Price) return BuyItemRequestMissingCoins(item);

  const std::string kind = KindName(item);
  // The callback holds its own copy of the item, since the answer may come after the caller's
  // reference has gone.
  MessageBox::ShowSimpleQuestion(Translator::Get("APPR_ABOUT_TO_BUY_TITLE", kind),
                                 Translator::Get("APPR_ABOUT_TO_BUY_MESSAGE", kind, item.Name, item.Price),
                                 Translator::Get("BTN_BUY"), Translator::Get("BTN_CANCEL"), [item](bool buy) {
                                   if (buy) AskServerFor(item);
                                 });
}

void AppearanceWindow::BuyItemRequestMissingCoins(const ShopItem& item) {
  // Widened before subtracting, so a negative balance cannot overflow the int range. A price of
  // 500 with 120 coins gives 380 missing.
  const std::int64_t missing = std::int64_t{item.Price} - MyCoins();
  Refuse("APPR_NOT_ENOUGH_COINS_TITLE", Translator::Get("APPR_NOT_ENOUGHT_COINS_MESSAGE", item.Price, missing));
}

void AppearanceWindow::WinnerItemPreviewClicked(const ShopItem& item) {
  const Template& recipe =
      ResourceCache::Get(ShopCategory::kWinnerEffect, fmt::format("WinnerEffects/{}", item.Index)).Object;
  if (!recipe) return;

  // A second click replaces the running preview, so no more than one effect is tracked and left to
  // be destroyed.
  if (WinnerEffectPreviewingEffect) WinnerEffectPreviewingEffect->Destroy();
  Node& effect = recipe.Instantiate(Stage::Root());
  effect.SetWorldPosition(kEffectPosition);
  effect.GetOrAdd<Canvas>().SetOrder(kEffectOrder);
  WinnerEffectPreviewingEffect = effect;
  WinnerEffectPreviewStart = Time::Now();
  // The shop is hidden by scale and its node is not deactivated here; Step has to keep running to
  // end the preview. EndEffectPreviewWhenDue restores both this scale and the particles.
  GetNode().SetScale(0);
  BackgroundParticles->SetActive(false);
}

void AppearanceWindow::EndEffectPreviewWhenDue() {
  if (!WinnerEffectPreviewingEffect) return;
  const bool timeIsUp = Time::Now() > WinnerEffectPreviewStart + kEffectPreviewSeconds;
  // A primary click ends the preview early; otherwise it ends once more than five seconds have
  // passed.
  if (!timeIsUp && !Input::WasPressed(PointerButton::Primary)) return;
  GetNode().SetScale(1);
  BackgroundParticles->SetActive(true);
  WinnerEffectPreviewingEffect->Destroy();
}

void AppearanceWindow::SoundItemPreviewClicked(const ShopItem& item) {
  RestartRoutine(SoundPreviewThread, PlaySoundItem(item.Index));
}

Routine AppearanceWindow::PlaySoundItem(int index) {
  // Used when the catalogue has no such item: the first sound spans 0 to 1 and the second 2 to 3.
  std::array<float, 4> times{0, 1, 2, 3};
  if (const ShopItem* item = Props::GetShopItem(ShopCategory::kSounds, index)) {
    const std::vector<std::string> parts = Split(item->Data, ';');
    // Data must hold at least four fields, as at() throws on fewer. "0;1.5;4;5" plays 0 to 1.5
    // first and 4 to 5 after the pause.
    for (std::size_t part = 0; part < times.size(); ++part) times[part] = ParseFloat(parts.at(part));
  }
  const auto [start, end, failStart, failEnd] = times;
  SoundSystem::PlayOneShotAtPosition(KibSoundPack, start, end);
  co_await Seconds(kPauseBetweenSounds);
  SoundSystem::PlayOneShotAtPosition(KibSoundPack, failStart, failEnd);
}

}  // namespace kib
