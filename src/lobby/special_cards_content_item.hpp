#pragma once

#include "engine/scene/component.hpp"
#include "model/card_enums.hpp"

namespace kib {

class Label;
class Picture;
class SpecialCardsContent;

/// One kind of card in the special-cards panel, with its check box.
class SpecialCardsContentItem final : public Component {
 public:
  void ToggleCheck(bool isChecked);
  void CheckBoxClicked();
  void InfoClicked();
  void Translate();

  Ref<SpecialCardsContent> Content;
  QXCardType Type = QXCardType::Wild;
  Ref<Label> CaptionText;
  Ref<Picture> Gradient;
  Ref<Picture> Icon;
  Ref<Picture> CheckContent;
  Ref<Node> CheckMarkIcon;
  /// Tells what the card does while the pointer is over the item.
  Ref<Node> InfoPanel;

 private:
  void OnPointerEnter(const PointerEvent&) override { InfoPanel->SetActive(true); }
  void OnPointerExit(const PointerEvent&) override { InfoPanel->SetActive(false); }
};

}  // namespace kib
