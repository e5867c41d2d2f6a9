#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "platform/audio_clip.hpp"
#include "shop/shop_tabs.hpp"

namespace kib {

class Label;
class RJMMessage;
class ScrollView;
class ShopRow;
class TabBar;

/// The controller of the shop scene: seven tabs of cosmetic items to preview, buy and select. The server decides every
/// purchase and selection; the shop only shows its answers.
class AppearanceWindow final : public Component {
 public:
  /// Does nothing until the list of owned items has come.
  void ChangeTab(int tab);
  void CloseClicked();
  void ToggleLoading(bool state) { LoadingObject->SetActive(state); }
  void RefreshCoinValue();

  /// Selects the item, offers to buy it, or says why neither can be done.
  void BuyItemRequest(const ShopItem& item);
  /// Moves the check mark of that category.
  void UseStoreItem(const std::string& category, int index);
  void WinnerItemPreviewClicked(const ShopItem& item);
  void SoundItemPreviewClicked(const ShopItem& item);

  static bool IsItemBought(std::string_view category, int index);
  static bool IsCardItemOnScreen(const Node& row);
  static Sprite GetCardStyleSprite(int index) { return o->CardSprites.at(index); }

  static inline Ref<AppearanceWindow> o;

  Ref<ScrollView> CaptionScrollRect;
  Ref<TabBar> TabMarks;
  std::vector<Ref<Label>> TabTexts;
  std::vector<Ref<Node>> TabContents;
  Ref<Label> TitleText;
  Ref<Label> CoinsText;
  Ref<Label> BottomInfoText;
  Ref<Node> BackgroundParticles;
  Ref<Node> LoadingObject;
  Ref<Node> WinnerEffectPreviews;

  Ref<Node> CardStyleContent;
  Ref<Node> ChatBarContent;
  Ref<Node> PlayerBarContent;
  /// Comes with its rows, one for each effect.
  Ref<Node> WinnerEffectsScrollContent;
  Ref<Node> SoundsContent;
  Ref<Node> ThrowersContent;
  Ref<Node> BadgesContent;

  Template CardStyleItem;
  Template ChatBarItem;
  Template PlayerBarItem;
  Template CustomBarTemplate;
  Template SoundItemTemplate;
  Template ThrowersItem;
  Template BadgeItemTemplate;
  std::vector<Sprite> CardSprites;
  std::vector<Sprite> ThrowerSprites;

 private:
  void Start() override;
  void Step() override;
  void OnDestroyed() override;
  static void AnnounceMyself();
  void SnapTo(const Node& target);

  // The server's messages: appearance_window_messages.cpp
  void Instance_OnMessage(const RJMMessage& raised);
  void OnLogin(RJMMessage& message);
  void OnLoadShopItems(RJMMessage& message);
  void OnJoinRoom(RJMMessage& message);
  void OnUseStoreItem(RJMMessage& message);
  void OnBuyItemRequest(RJMMessage& message);

  // The tabs' rows: appearance_window_tabs.cpp
  void FillTab(int tab);
  void HighlightSelection(int tab);
  static void Highlight(const Node& rows, int index);
  void HighlightCardStyleItem(int index) { Highlight(*CardStyleContent, index); }
  void HighlightChatItem(int index) { Highlight(*ChatBarContent, index); }
  void HighlightPlayerBarItem(int index) { Highlight(*PlayerBarContent, index); }
  void HighlightWinnerEffectItem(int index) { Highlight(*WinnerEffectsScrollContent, index); }
  void HighlightSoundItem(int index) { Highlight(*SoundsContent, index); }
  void HighlightThrowerItem(int index) { Highlight(*ThrowersContent, index); }
  void HighlightBadge(int index) { Highlight(*BadgesContent, index); }
  void LoadCardStyles() { StartRoutine(MakeCardRows()); }
  void LoadChatBars();
  void LoadPlayerBars();
  void LoadWinnerEffects();
  void LoadSoundEffects();
  void LoadThrowers();
  void LoadBadges();
  Routine MakeCardRows();
  Routine MakePlayerBarRows();
  void Present(ShopRow& row);
  void ItemSeen(std::string_view category, int index);

  // Buying and previews: appearance_window_buying.cpp
  static void BuyItemRequestMissingCoins(const ShopItem& item);
  void EndEffectPreviewWhenDue();
  Routine PlaySoundItem(int index);

  std::array<bool, kShopTabs.size()> TabsLoaded{};
  /// By category and index.
  std::vector<std::pair<std::string, int>> BoughtItems;
  std::string SeenStoreItemsString;
  ClipPtr KibSoundPack;
  RoutineHandle SoundPreviewThread;
  Ref<Node> WinnerEffectPreviewingEffect;
  float WinnerEffectPreviewStart = 0;
};

}  // namespace kib
