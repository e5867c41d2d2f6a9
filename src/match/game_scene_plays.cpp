/*
 * Handles messages about single plays: a card laid or refused, cards drawn, a draw refused, a
 * colour chosen, a card hovered. The handlers take their fields from the message one after
 * another, so the order of the reads is part of the message format. They then find the card by its
 * UID or the seat by its slot, and bring the views, the pile's draw count and TurnProgress into
 * line. Drawn cards are handed to a routine that plays on while the handler finishes.
 */
#include <stdexcept>

#include "base/log.hpp"
#include "match/game_scene.hpp"
#include "match/strict_mode_notice.hpp"
#include "model/value_packs.hpp"
#include "net/exception_reporter.hpp"
#include "services/phone_form.hpp"
#include "services/sound_system.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"

namespace kib {
namespace {

constexpr float kDrawVolume = 0.5f;
constexpr float kDrawPause = 0.05f;

/// Tells both bars who made whom draw, for the bots' chat.
void PassBlame(const PlayerSession& drawer, int count) {
  if (!drawer.Bar) return;
  // The sender is the seat in the slot that the drawer's bar holds as PlayerBeforeMe. If that slot
  // is empty, neither bar is told.
  const SeatPtr sender = GameScene::SeatAt(drawer.Bar->PlayerBeforeMe);
  if (!sender) return;
  drawer.Bar->AddRudeScore(sender->PlayerID, count);
  drawer.Bar->OnDrewCardsFromPlayer(sender->PlayerID, count);
  if (sender->Bar) sender->Bar->OnCardsSentToDraw(drawer.PlayerID, count);
}

}  // namespace

void GameScene::OnPlace(RJMMessage& message) {
  const int slot = message.GetAnotherInt();
  const std::string uid = message.GetAnotherString();
  // The side in play and the pile's count are stored before any lookup, so both change even when
  // the card or the seat is not found below.
  TurnProgress.FlipSide = message.GetAnotherInt();
  const bool discarded = message.GetAnotherBool();
  CardPileObject->SetDrawCount(message.GetAnotherInt());

  if (QXCard* card = GetCard(uid)) {
    card->HideSparklingAntena();
    // A card laid out of turn may have been covered by one that the server took before it.
    if (card->actualState == QXCardState::OnTable) card->GetNode().BringToFront();
    // Raised before the seat is looked at, so listeners also hear of the player's own cards and of
    // discarded ones, as long as the card has a view.
    OnCardPlaced.Raise(*card);
  }
  const SeatPtr seat = SeatAt(slot);
  if (!seat) return;
  // The player's own card went to the table when it was played.
  if (IsMyAccount(*seat) && !IsWatching && !discarded) {
    AfterOwnMove();
    return;
  }

  // Reached for other players' cards, for a watcher, and for the player's own discards. The view
  // is taken from the seat's hand, so a card that is not in that hand is logged and left where it
  // is.
  const Ref<QXCard> card = seat->Holder ? seat->Holder->GetCardFromUID(uid) : nullptr;
  if (!card) return Log::Debug("Couldnt find {}, in Slot: {} ( {} )", uid, slot, seat->Nickname);
  LayFaceUp(*card);
  if (discarded) card->FadeOutDestroy(0);
}

void GameScene::OnPlaceFail(RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  const std::string reason = message.GetAnotherString();
  const std::string topCard = message.GetAnotherString();

  Log::Debug("PlaceFail Reason: {}", reason);
  if (QXCard* card = GetCard(uid)) {
    // Needed for the log line only; a card without a light side logs the values of a default
    // QXCardData.
    const QXCardData light = card->CardData->LightSideData.value_or(QXCardData());
    Log::Debug("Puting card {}, Color {}, Number: {}, back to holder.", uid, ToString(light.Color), light.Number);
    if (card->GetActualCardData().Type == QXCardType::WildSteal) {
      Log::Debug("Wanting to put back to holder a card WildSteal. Ignoring");
    } else {
      ReturnToHand(*card);
    }
  }
  if (reason == "KibWarning") StartKibHelperHand();
  if (topCard != "0") RefreshLastCardWithData(QXCardData(topCard));
}

void GameScene::OnPlayerDrew(RJMMessage& message) {
  const int slot = message.GetAnotherInt();
  const std::vector<CardPtr> cards = ReadCards(Extensions::FromBase64(message.GetAnotherString()));
  const int drawCount = message.GetAnotherInt();

  if (const SeatPtr seat = SeatAt(slot)) {
    // The cards arrive one by one in the routine, while the blame, the end of the player's own
    // move and the draw count below do not wait for them.
    StartRoutine(DrawCardsWithPause(slot, cards));
    // A single drawn card blames nobody. For four cards, both bars are given the count 4.
    if (cards.size() > 1) PassBlame(*seat, static_cast<int>(cards.size()));
    if (IsMySlot(slot)) AfterOwnMove();
  }
  CardPileObject->SetDrawCount(drawCount);
}

// The list is taken by value because the routine outlives the handler that starts it; a reference
// would dangle after the first pause.
Routine GameScene::DrawCardsWithPause(int holder, std::vector<CardPtr> cards) {
  for (const CardPtr& card : cards) {
    ExceptionReporter::Guarded("DrawCardsWithPause", [&] {
      SoundSystem::PlayOneShot(DrawSounds.at(1), kDrawVolume);
      // The hand is looked up again for each card, since it can be replaced or disappear during a
      // pause.
      if (const auto hand = HolderAt(holder)) hand->Draw(card);
    });
    co_await Seconds(kDrawPause);
  }
}

void GameScene::OnDrawFail(RJMMessage& message) {
  // For any other reason the handler ends here, and the second field is not read.
  if (message.GetAnotherString() != "StrictMode") return;
  const QXCard* playable = GetCard(message.GetAnotherString());
  const std::string text = StrictModeNotice(playable ? playable->CardData->Face(TurnProgress.FlipSide) : std::nullopt);
  Log::Debug("warningmessage: {}", text);
  ShowMyWinResults(text, false);
}

void GameScene::OnColorChosen(RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  const std::string name = message.GetAnotherString();
  const int side = message.GetAnotherInt();

  const std::optional<QXCardColor> color = TryParseCardColor(name);
  if (!color) throw std::invalid_argument("Not a card colour: " + name);
  QXCard* card = GetCard(uid);
  if (!card) return;
  // The data of the chosen side gets the colour as well as the view, so the two agree. If the card
  // has no such side, the view alone changes.
  if (auto& face = card->CardData->Face(side)) face->Color = *color;
  card->ChangeColor(*color, false, true, false);
}

void GameScene::OnCardHovered(RJMMessage& message) {
  if (PhoneForm) return;
  const int slot = message.GetAnotherInt();
  const std::string uid = message.GetAnotherString();
  if (const auto hand = HolderAt(slot); hand && !IsMySlot(slot)) hand->HoverCard(uid);
}

}  // namespace kib
