/*
 * Moves the hover across a hand, either at once to a card named by its UID or card by card, as a
 * bot's visible thinking. StartAutoHovering sets a target index, UpdateAutoHover steps
 * LastHoveredIndex towards it, and HoldAutoHover keeps the target lifted for a drawn time and then
 * lowers it. A forced walk takes the same path and adds a UID and an action for the arrival.
 */
#include <algorithm>

#include "base/random.hpp"
#include "engine/scene/time.hpp"
#include "net/connection.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

struct Pause {
  float Draw() const { return Random::Shared().Float(shortest, longest); }

  float shortest;
  float longest;
};

constexpr Pause kBetweenCards{0.025f, 0.3f};
constexpr Pause kOnTarget{0.5f, 5};
constexpr Pause kBetweenTargets{2.5f, 10};
constexpr Pause kAfterForcedTarget{0.5f, 3};
constexpr float kTimeForForcedTarget = 3;

/// 0 when the card is not among them.
int IndexOf(const std::vector<Ref<QXCard>>& cards, std::string_view uid) {
  const auto found = std::ranges::find_if(cards, [&](const auto& card) { return card && card->UID == uid; });
  return found == cards.end() ? 0 : static_cast<int>(found - cards.begin());
}

}  // namespace

void QXCardHolder::HoverCard(const std::string& uid) {
  for (QXCard* card : LiveCards()) card->ToggleHoverState(card->UID == uid);
  LastHoveredIndex = IndexOf(Cards, uid);
  ActualHoveredCardUID = uid;
}

void QXCardHolder::StartAutoHovering(std::string_view Uid) {
  if (!Connection::IsWelcomed()) return;
  AutoHoverSleep = 0;
  NextAutoHoverChangeTime = Time::Now() + kBetweenCards.Draw();
  CardHoldingTime = kOnTarget.Draw();
  CardHoldingElapsedTime = 0;
  AutoHoverTargetIndex = IndexOf(IsSorting && !SortedCards.empty() ? SortedCards : Cards, Uid);
  // With no card lifted, the walk starts from a random index. If that is the target itself, say 0,
  // it becomes -1 below, and the first step lands on 0.
  if (!AutoHoverLastCard) LastHoveredIndex = Random::Shared().Int(0, CardCount());
  // A card is lifted only by a step onto it.
  if (LastHoveredIndex == AutoHoverTargetIndex) --LastHoveredIndex;
}

void QXCardHolder::ForceAutoHover(const std::string& UID, CardAction onFinish) {
  IsAutoHovering = true;
  AutoHoverSleep = 0;
  ForceAutoHoverFinishAction = std::move(onFinish);
  ForceAutoHoverUID = UID;
  // Holds off the random restart in UpdateAutoHover, which would otherwise replace the forced
  // target before the walk gets there.
  AutoHoverRestartTime = Time::Now() + kTimeForForcedTarget;
  StartAutoHovering(UID);
}

void QXCardHolder::UpdateAutoHover() {
  if (AutoHoverSleep > 0) {
    AutoHoverSleep -= Time::Delta();
    return;
  }
  if (Time::Now() > AutoHoverRestartTime) {
    AutoHoverRestartTime = Time::Now() + kBetweenTargets.Draw();
    StartAutoHovering(Random::Shared().Pick(Cards)->UID);
  }
  if (LastHoveredIndex == AutoHoverTargetIndex) return HoldAutoHover();

  // Holding time counts only on the target, so it stays at zero during the walk.
  CardHoldingElapsedTime = 0;
  if (Time::Now() <= NextAutoHoverChangeTime) return;
  // One card at a time: from 2 to a target of 5 the hover passes 3 and 4.
  HoverIndex(LastHoveredIndex + (LastHoveredIndex < AutoHoverTargetIndex ? 1 : -1));
  NextAutoHoverChangeTime = Time::Now() + kBetweenCards.Draw();
}

void QXCardHolder::HoldAutoHover() {
  if (AutoHoverLastCard && AutoHoverLastCard->UID == ForceAutoHoverUID && ForceAutoHoverFinishAction) {
    AutoHoverRestartTime = Time::Now() + kAfterForcedTarget.Draw();
    // The member is emptied before the call, so the action runs once, and one that starts another
    // forced walk does not lose its new action.
    std::exchange(ForceAutoHoverFinishAction, nullptr)(*AutoHoverLastCard);
  }
  // After the hold the index still equals the target; this return keeps the hand idle until the
  // next restart.
  if (CardHoldingElapsedTime >= CardHoldingTime) return;
  CardHoldingElapsedTime += Time::Delta();
  if (CardHoldingElapsedTime >= CardHoldingTime) LowerAutoHoveredCard();
}

void QXCardHolder::HoverIndex(int index) {
  LowerAutoHoveredCard();
  // Stored before the range check, so the walk still advances past an index that has no card.
  LastHoveredIndex = index;
  if (index < 0 || index >= GetNode().ChildCount()) return;
  AutoHoverLastCard = GetNode().Child(index).TryGet<QXCard>();
  if (!AutoHoverLastCard) return;

  AutoHoverLastCard->ToggleHoverState(true);
  ActualHoveredCardUID = AutoHoverLastCard->UID;
  if (MySession) Connection::Send("BotCardHovered", MySession->PlayerID, ActualHoveredCardUID);
}

void QXCardHolder::LowerAutoHoveredCard() {
  if (AutoHoverLastCard) AutoHoverLastCard->ToggleHoverState(false);
  AutoHoverLastCard = nullptr;
}

}  // namespace kib
