/*
 * Keeps the cards of one hand, decides which side or back they show and spreads them as a fan.
 * SetFromIfNessessary matches the hand to a list of card data: it adopts cards that the scene
 * already has and draws the others. RefreshCoveringProperties works out `coverCards` and
 * `sideToShow`, which drawing, adopting and refreshing then read, so it has to run before them.
 * ResizeCards stores each card's resting place and tilt, and Step updates the cards every frame.
 */
#include "table/qx_card_holder.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/animation/pop_scale.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "services/texture_downloader.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr float kLeastOverlap = 100;
constexpr float kOverlapStep = 0.5f;
constexpr float kFanAngle = 10;
constexpr PopShape kNewbiePulse{.from = 1, .peak = 1.1f, .growth = 0.5f, .shrinkage = 0.25f};

/// From one card to the next, so that the fan fits the room.
float FanStep(int count, float cardWidth, float room) {
  // Three cards of width 254 in a room of 1000 fit with the least overlap of 100, so the step is
  // 154. Seven exceed it by 178: the first pass adds 178 / 7, about 25.4, and further passes add
  // 0.5 each until the fan fits at about 129.9, a step of about 124.1. The loop also ends once the
  // overlap reaches the card's width.
  const auto cards = static_cast<float>(count);
  float overlap = kLeastOverlap;
  for (bool first = true; overlap < cardWidth; first = false) {
    const float excess = cardWidth * cards - overlap * (cards - 1) - room;
    if (excess < 0) break;
    overlap += first ? excess / cards : kOverlapStep;
  }
  return cardWidth - overlap;
}

bool IsLowerScore(const QXCard* a, const QXCard* b) {
  // Equal scores fall back to the UID, higher first, so that the order does not depend on the
  // order of arrival.
  return a->GetCardScore() != b->GetCardScore() ? a->GetCardScore() < b->GetCardScore() : a->UID > b->UID;
}

bool IsOlder(const QXCard* a, const QXCard* b) { return a->TimeCreated < b->TimeCreated; }

}  // namespace

void QXCardHolder::SetProperties(Ref<Node> blockrect, int /*position*/, float scale, int coversprite) {
  Blocker = std::move(blockrect);
  Scale = scale;
  CoverSprite = TextureDownloader::CardBack(coversprite);
  // A back that cannot be had yet is replaced by number 0.
  if (!CoverSprite) CoverSprite = TextureDownloader::CardBack(0);
}

void QXCardHolder::Step() {
  std::erase(Cards, nullptr);
  // The loop walks a copy, so a card that leaves `Cards` during its update does not upset it.
  const std::vector<QXCard*> cards = LiveCards();
  std::for_each(cards.rbegin(), cards.rend(), [](QXCard* card) { card->UpdateLogic(); });
  if (IsAutoHovering && !Cards.empty()) UpdateAutoHover();
}

std::vector<QXCard*> QXCardHolder::LiveCards() const {
  std::vector<QXCard*> cards;
  for (const auto& card : Cards) {
    if (card) cards.push_back(card.Get());
  }
  return cards;
}

QXCard* QXCardHolder::GetCardFromUID(std::string_view uid) const {
  const auto found = std::ranges::find_if(Cards, [&](const auto& card) { return card && card->UID == uid; });
  return found == Cards.end() ? nullptr : found->Get();
}

std::vector<CardPtr> QXCardHolder::GetCardList() const {
  std::vector<CardPtr> list;
  for (const QXCard* card : LiveCards()) list.push_back(card->CardData);
  return list;
}

void QXCardHolder::RegisterCard(QXCard& card) {
  // A card that is already listed is not added again.
  if (std::ranges::count(Cards, Ref(card)) == 0) Cards.emplace_back(card);
}

void QXCardHolder::UnregisterCard(std::string_view uid) {
  // Clears out references to cards that are gone as well.
  std::erase_if(Cards, [&](const auto& card) { return !card || card->UID == uid; });
}

void QXCardHolder::Dress(QXCard& card) const {
  card.PrepareForLocal();
  card.ToggleCoverPicture(coverCards);
  card.ToggleOwnership(IsMine);
}

QXCard& QXCardHolder::Draw(const CardPtr& data) {
  QXCard& card = *Ref(qxGame->CreateNewCard(data, sideToShow));
  card.SetHolder(*this);
  card.ToggleCardState(QXCardState::InHolder);
  Dress(card);
  RepaintCoverPicture(card);
  // The UID has to be set before both registrations: the scene files the card under it, and this
  // hand finds and removes cards by it.
  card.UID = data->UID;
  qxGame->RegisterCard(card.UID, card, true);
  RegisterCard(card);
  ResizeCards();
  return card;
}

void QXCardHolder::Adopt(QXCard& card) {
  // Must run while `MyHolder` is still the old hand, because the test compares against it. A card
  // already resting in this hand is left undisturbed.
  if (card.MyHolder != this || !card.IsInHand()) card.SettleInHand();
  // Leaves the old hand first, so that no two hands list the card. If the old hand is this one,
  // the card moves to the end of the list.
  if (card.MyHolder) card.MyHolder->UnregisterCard(card.UID);
  RegisterCard(card);
  card.SetHolder(*this);
  // Has to follow SetHolder, which sets the scale to 1.
  card.GetNode().SetScale(Scale);
  card.LoadCardContent(sideToShow, false);
  Dress(card);
}

void QXCardHolder::SetFromIfNessessary(const std::vector<CardPtr>& cards, bool empty, int side) {
  ExceptionReporter::Guarded("SetFromIfNessessary", [&] {
    if (IsMine) Log::Debug("SetFromIfNessessary");
    RefreshCoveringProperties(side, false);

    const std::vector<QXCard*> held = LiveCards();
    const auto isWanted = [&](const QXCard* card) {
      return std::ranges::any_of(cards, [&](const CardPtr& data) { return data->UID == card->UID; });
    };
    // The order does not matter: a hand of A and B is left alone for the list B, A, but not for A,
    // C.
    if (held.size() == cards.size() && std::ranges::all_of(held, isWanted)) return;

    // Without `empty`, held cards that the list lacks stay in the hand.
    if (empty) Empty();
    for (const CardPtr& data : cards) {
      QXCard* card = qxGame->GetCard(data->UID);
      if (card) {
        Adopt(*card);
      } else {
        card = &Draw(data);
      }
      // The note belongs to the UID, so a card that was just drawn anew also gets its antenna
      // back.
      if (!qxGame->CardNoteExists(data->UID, QXCard::kTickingNote)) continue;
      Log::Debug("This card should be ticking :D");
      card->ShowSparklingAntena();
    }
  });
}

void QXCardHolder::Empty() {
  ExceptionReporter::Guarded("Empty CardHolder", [&] {
    // LiveCards returns a copy, so destroying cards cannot disturb the loop.
    for (QXCard* card : LiveCards()) qxGame->DestroyCard(*card);
    Cards.clear();
  });
}

void QXCardHolder::ResizeCards() {
  ExceptionReporter::Guarded("ResizeCards", [&] {
    std::vector<QXCard*> cards = LiveCards();
    // The stable sort keeps cards with the same creation time in the order of `Cards`.
    std::ranges::stable_sort(cards, IsSorting ? IsLowerScore : IsOlder);
    // Comes before the early return, so that an emptied hand also empties `SortedCards`.
    SortedCards.assign(cards.begin(), cards.end());
    if (cards.empty()) return;

    const int count = static_cast<int>(cards.size());
    const float step = FanStep(count, Scale * QXCard::kSize.x, IsVertical ? rect->Size().y : rect->Size().x);
    const float tilt = FlipRotation ? -kFanAngle : kFanAngle;
    for (int index = 0; index < count; ++index) {
      QXCard& card = *cards[index];
      // Centres the fan on the hand: three cards with a step of 100 lie at -100, 0 and 100.
      const float offset = (index - (count - 1) / 2.0f) * step;
      card.GetNode().SetSiblingIndex(index);
      card.GetNode().SetScale(Scale);
      card.holderPosition = IsVertical ? Vec2{0, offset} : Vec2{offset, 0};
      card.holderRotation = Rotation + tilt - 2 * tilt * (index + 1) / count;
    }
  });
}

void QXCardHolder::NewbieScaleUp() { StartRoutine(PopScale(GetNode(), kNewbiePulse)); }

void QXCardHolder::RefreshCoveringProperties(int forSide, bool force) {
  // FlipCards forces the refresh, so it is worked out again even for an unchanged side.
  if (forSide == lastRefreshedForSide && !force) return;
  lastRefreshedForSide = forSide;
  if (!MySession) return;

  const SeatPtr me = GameScene::SeatAt(Connection::MySessionSlot);
  // Without a seat of one's own nobody counts as a team mate, and the hand's own covering rule
  // decides.
  const bool teamMate = GameScene::IsRuleOn("TeamPlay") && me && me->Team == MySession->Team;
  const bool hidden = !teamMate && MySession->CoverCards();
  // A two-sided card has no back: it is hidden by showing its other side.
  const bool twoSided = GameScene::IsRuleOn("Flip");
  const int otherSide = forSide == 1 ? 0 : 1;
  coverCards = hidden && !twoSided;
  // With the "Flip" rule, a hidden hand asked for side 0 shows side 1 and stays uncovered; without
  // the rule it keeps side 0 under a cover.
  sideToShow = hidden && twoSided ? otherSide : forSide;
}

void QXCardHolder::RefreshCardCovered() {
  ExceptionReporter::Guarded("RefreshCardCovered", [&] {
    for (QXCard* card : LiveCards()) card->ToggleCoverPicture(coverCards);
  });
}

void QXCardHolder::RefreshCardsContent() {
  ExceptionReporter::Guarded("RefreshCardsContent", [&] {
    // Not forced, so cards that already show the side keep their content.
    for (QXCard* card : LiveCards()) card->LoadCardContent(sideToShow, false);
  });
}

void QXCardHolder::FlipCards(int newside, bool animate, Action afterDone) {
  ExceptionReporter::Guarded("FlipCards", [&] {
    RefreshCoveringProperties(newside, true);
    const std::vector<QXCard*> cards = LiveCards();
    // Just the last card carries `afterDone`, so it is not called once per card; an empty hand
    // does not call it.
    for (QXCard* card : cards) card->FlipSide(sideToShow, animate, card == cards.back() ? afterDone : Action());
  });
}

void QXCardHolder::RepaintCoverPicture(QXCard& card) const { card.PaintCoverPicture(CoverSprite); }

}  // namespace kib
