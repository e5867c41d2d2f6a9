#pragma once

#include <vector>

#include "match/countdown_window.hpp"
#include "model/qx_double_sided_data.hpp"

namespace kib {

class Label;
class QXCardHolder;

/// Lays out the cards that all players race for. The cards themselves report a click to the server.
class FastPickWindow final : public CountdownWindow {
 public:
  void InitializeCardHolder();
  void DrawCards(std::vector<CardPtr> cards) { StartRoutine(DrawCardsWithDelay(std::move(cards))); }
  /// Leaves the choice to the server.
  void RandomPickButtonClicked();
  /// The player has a card, and only the others are still choosing.
  void ShowWaiting();
  void Close() override;

  /// The title, then the caption of the random button.
  std::vector<Ref<Label>> TextsForTranslation;
  Ref<QXCardHolder> holder;

 private:
  void Start() override;
  void OnDestroyed() override;
  Routine DrawCardsWithDelay(std::vector<CardPtr> cards);
};

}  // namespace kib
