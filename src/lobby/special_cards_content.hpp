#pragma once

#include <array>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "model/card_enums.hpp"

namespace kib {

class Fade;
class SpecialCardsContentItem;

/// The panel in which a lobby chooses its special cards. It takes the place of the lobby screen's other content.
class SpecialCardsContent final : public Component {
 public:
  /// What an item shows of a card's face.
  struct Offer {
    QXCardType type;
    Gradient colors;
    Sprite symbol;
  };

  /// Ticks the cards that the current lobby has on, and counts them.
  void RefreshSettings();
  void Hide();

  /// Emptied once the items are built.
  std::vector<Offer> SpecialCards;
  Template ContentItemPrefab;
  Ref<Node> ItemsParent;
  /// A check box when off, and when on.
  std::array<Color, 2> CheckMarkColors;
  Ref<Fade> Group;
  std::vector<Ref<SpecialCardsContentItem>> CardItems;
  int ActiveCards = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  void LoadCards();
  Routine ShowRoutine(bool show);

  bool Loaded = false;
  RoutineHandle ShowThread;
};

}  // namespace kib
