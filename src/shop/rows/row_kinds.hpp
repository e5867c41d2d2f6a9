#pragma once

#include <vector>

#include "catalogue/chat_bar_style.hpp"
#include "shop/rows/shop_row.hpp"

// The seven kinds of row, which differ only in what they show of their item.
namespace kib {

/// A row that keeps its catalogue entry as it stands.
class StyleRow : public ShopRow {
 public:
  ShopItem Item() const final { return MyStyle; }

  ShopItem MyStyle;
};

/// A fan of cards with that back.
class CardStyleAppearanceItem final : public StyleRow {
 public:
  std::vector<Ref<Picture>> Cards;

 private:
  void PaintItem() override;
};

/// A sample line of the chat in those colours.
class ChatBarSchemeItem final : public ShopRow {
 public:
  ShopItem Item() const override;

  ChatBarStyle MyItem;
  Ref<Picture> Bar;
  Ref<Label> Nick;
  Ref<Label> Message;

 private:
  void PaintItem() override;
};

/// The player's own bar in that skin, which the shop adds.
class PlayerBarShopItem final : public ShopRow {
 public:
  static constexpr Vec2 kPreviewPosition{-8, -117};

  ShopItem Item() const override { return MyItem; }

  ShopItem MyItem;
};

/// The effect playing in miniature, with a button for the whole screen.
class WinnerEffectStyleItem final : public StyleRow {
 public:
  void PreviewClicked();

  Ref<Node> LiveCameraObject;

 private:
  void PaintItem() override;
};

/// A wave of its own, with a button to listen.
class SoundEffectItem final : public StyleRow {
 public:
  void PreviewClicked();

  std::vector<Ref<Picture>> Wave;

 private:
  void PaintItem() override;
};

class ThrowerAppearanceItem final : public StyleRow {
 public:
  Ref<Picture> Thrower;
};

class BadgeStyleAppearanceItem final : public StyleRow {
 public:
  Ref<Label> BadgeText;

 private:
  void PaintItem() override;
};

}  // namespace kib
