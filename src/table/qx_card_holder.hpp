#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "model/player_session.hpp"

namespace kib {

class GameScene;
class QXCard;

/// One seat's hand: it fans its cards out, decides which side of them is seen, and shows where their player points.
class QXCardHolder final : public Component {
 public:
  using CardAction = std::function<void(QXCard&)>;

  void SetProperties(Ref<Node> blockrect, int position, float scale, int coversprite);

  int CardCount() const { return static_cast<int>(Cards.size()); }
  QXCard* GetCardFromUID(std::string_view uid) const;
  std::vector<CardPtr> GetCardList() const;

  /// Makes the card's view in this hand. Throws when the scene cannot make it.
  QXCard& Draw(const CardPtr& data);
  /// Takes a view from wherever it is, and gives it this hand's side and covering. No layout follows.
  void Adopt(QXCard& card);
  /// Adopts or draws these cards, unless the hand holds just them. With `empty`, its own views are destroyed first.
  void SetFromIfNessessary(const std::vector<CardPtr>& cards, bool empty, int side);
  void Empty();
  /// These three only change the list.
  void RegisterCard(QXCard& card);
  void UnregisterCard(std::string_view uid);
  void UnregisterAllCards() { Cards.clear(); }

  /// Gives each card its place in the fan, to which it then glides.
  void ResizeCards();
  void ToggleSorting(bool sortCards) { IsSorting = sortCards; }
  /// One pulse of the whole hand.
  void NewbieScaleUp();

  /// Decides `coverCards` and `sideToShow`; the next two apply them.
  void RefreshCoveringProperties(int forSide, bool force);
  void RefreshCardCovered();
  void RefreshCardsContent();
  /// A hand without cards never calls `afterDone`.
  void FlipCards(int newside, bool animate, Action afterDone = {});
  void RepaintCoverPicture(QXCard& card) const;

  // Other players' hovers, and a bot's visible thinking: qx_card_holder_hover.cpp

  void HoverCard(const std::string& uid);
  void ToggleAutoHovering(bool state) { IsAutoHovering = state; }
  void StartAutoHovering(std::string_view Uid);
  /// Walks the hover to that card, and calls `onFinish` there.
  void ForceAutoHover(const std::string& UID, CardAction onFinish = {});

  Ref<GameScene> qxGame;
  SeatPtr MySession;
  Ref<Node> rect;
  Ref<Node> Blocker;
  Sprite CoverSprite;
  /// The hand outlives the clearing of the table.
  bool IsImportant = false;
  bool IsMine = false;
  /// By score, and otherwise by age.
  bool IsSorting = false;

  bool IsVertical = false;
  /// Where the seat is; a lifted card moves away from that edge.
  bool IsUp = false;
  bool IsLeft = false;
  bool IsRight = false;
  float Rotation = 0;
  /// The fan opens the other way.
  bool FlipRotation = false;
  float Scale = 1;

  /// In the order they came, and in that of the last layout.
  std::vector<Ref<QXCard>> Cards;
  std::vector<Ref<QXCard>> SortedCards;
  bool coverCards = false;
  int sideToShow = 0;

  /// Of the pointer, when it last lifted a card.
  Vec2 lastHoverPosition;
  int LastHoveredIndex = -1;
  std::string ActualHoveredCardUID;
  bool IsAutoHovering = false;
  /// Seconds for which the bot's hover stands still.
  float AutoHoverSleep = 0;

 private:
  void Step() override;
  /// The listed cards that still exist; a copy, so the list may change during a walk.
  std::vector<QXCard*> LiveCards() const;
  void Dress(QXCard& card) const;

  void UpdateAutoHover();
  void HoldAutoHover();
  void HoverIndex(int index);
  void LowerAutoHoveredCard();

  int lastRefreshedForSide = -1;
  int AutoHoverTargetIndex = 0;
  float NextAutoHoverChangeTime = 0;
  float AutoHoverRestartTime = 0;
  Ref<QXCard> AutoHoverLastCard;
  float CardHoldingTime = 1;
  float CardHoldingElapsedTime = 0;
  std::string ForceAutoHoverUID;
  CardAction ForceAutoHoverFinishAction;
};

}  // namespace kib
