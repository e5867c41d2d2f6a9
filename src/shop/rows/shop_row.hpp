#pragma once

#include "catalogue/shop_item.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// What the shop's rows share: a name, a price or the terms of unlocking, and a check mark. A row that is off screen
/// hides its children.
class ShopRow : public Component {
 public:
  virtual ShopItem Item() const = 0;

  /// Once, when the row has been given its item.
  void RefreshLayout();
  /// Shows with the next test of visibility.
  void MakeChecked(bool state);
  void Clicked();

  Ref<Label> NameText;
  Ref<Node> paidPanel;
  Ref<Label> PriceText;
  Ref<Node> unlockPanel;
  Ref<Label> UnlockText;
  Ref<Node> CheckMark;
  /// The light behind the item, whose colour changes from row to row. May be absent.
  Ref<Picture> Spotlight;

 protected:
  /// Shows what is particular to the kind of row.
  virtual void PaintItem() {}

 private:
  void Step() override;
  void CheckVisiblity();

  float CheckTime = 0;
  bool isChecked = false;
  bool isPaidVisible = false;
  bool isUnlockVisible = false;
};

}  // namespace kib
