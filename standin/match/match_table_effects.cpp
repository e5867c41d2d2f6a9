/*
 * Translates what happens in the round into messages for the clients at the table and into deeds
 * on the players' records. The round calls these functions through the listener interface, and
 * they look up in `game_` what the arguments lack. Some also change the match itself, by handing
 * out a tomato, adding time for an effect or stopping a pending pick.
 */
#include <fmt/ranges.h>

#include "base/base64.hpp"
#include "standin/match/card_lists.hpp"
#include "standin/match/match_table.hpp"

namespace kib::standin {

void MatchTable::OnPlaced(int slot, const Card& card) {
  TellTable("Place", {slot, card.UID, game_->Turn().FlipSide, false, game_->DrawCounter()});

  const QXCardType type = game_->Top().Type;
  // The deeds do not exclude each other: a `WildBomb` is recorded as a placed card and as a bomb,
  // and also under each other test that holds for it.
  const std::pair<Deed, bool> deeds[] = {
      {Deed::PlacedCard, true},
      {Deed::PlacedWild, GoesOnAnyColor(type)},
      {Deed::PlacedSpecial, IsSpecial(type)},
      {Deed::PlacedDrawCard, PenaltyOf(type) != nullptr},
      {Deed::PlacedBomb, type == QXCardType::WildBomb},
      {Deed::PlacedBlackHole, type == QXCardType::WildBlackHole},
  };
  for (const auto& [deed, done] : deeds) {
    if (done) Record(seats_[slot], deed);
  }
}

void MatchTable::OnDiscarded(int slot, const Card& card) {
  // The same message as for a placed card, but with true as its fourth value, and no deed is
  // recorded.
  TellTable("Place", {slot, card.UID, game_->Turn().FlipSide, true, game_->DrawCounter()});
}

void MatchTable::OnDrew(int slot, const Cards& cards, DrawCause cause) {
  // Goes out before the cards, so clients learn of the missed call first.
  if (cause == DrawCause::MissingCall) TellTable("VokFailed", {slot});
  TellTable("PlayerDrew", {slot, ToBase64(CardLines(cards)), game_->Turn().CardsToDraw});
  if (cause == DrawCause::Penalty) GiveTomato(seats_[slot]);
}

void MatchTable::OnColorChosen() {
  TellTable("ColorChosen", {game_->Top().UID, ToString(game_->Top().Color), game_->Turn().FlipSide});
}

void MatchTable::OnDirectionChanged() { TellTable("DirectionChanged", {game_->Turn().Direction}); }

void MatchTable::OnSkipped(const std::vector<int>& slots) {
  // The slots travel as one value: 1 and 3 become "1;3".
  TellTable("Skipped", {fmt::format("{}", fmt::join(slots, ";"))});
}

void MatchTable::OnSkippedAll(int bySlot) { TellTable("SkipAll", {bySlot}); }

void MatchTable::OnFlipped() {
  TellTable("SideFlipped", {game_->Turn().FlipSide});
  TellTable("FlipSideChanged", {game_->Turn().FlipSide});
}

void MatchTable::OnHandsSwitched(int bySlot) {
  Record(seats_[bySlot], Deed::SwitchedHands);
  OnHandsChanged();
}

void MatchTable::OnHandsChanged() {
  for (Attendee* who : Everybody()) {
    // The seat list depends on who looks at it, so each client gets its own instead of one message
    // for the table.
    if (who->IsReachable()) Tell(*who, "CardsSwitched", {SeatListFor(*who), TurnText()});
  }
}

void MatchTable::OnBlackHole() {
  constexpr double kSecondsOfPauses = 1.8;
  constexpr double kSecondsPerCard = 0.07;
  // Adds to the time of effects already counted. Four hands of seven cards give 1.8 + 28 * 0.07 =
  // 3.76 seconds.
  effectSeconds_ += kSecondsOfPauses;
  for (int slot = 0; slot < game_->SeatCount(); ++slot) {
    effectSeconds_ += kSecondsPerCard * static_cast<double>(game_->Hand(slot).size());
  }
  for (Attendee* who : Everybody()) {
    if (who->IsReachable()) Tell(*who, "BlackHoleTriggered", {game_->Current(), SeatListFor(*who)});
  }
}

void MatchTable::OnNumbersShuffled(const Cards& cards) {
  TellTable("CardNumbersShuffled", {ToBase64(NumberLines(cards))});
}

void MatchTable::OnDisarmed(const Cards& cards) { TellTable("SpecialCardsDisarmed", {CardLines(cards)}); }

void MatchTable::OnWatcher(bool started) { TellTable(started ? "WildWatcherStart" : "WildWatcherStop"); }

void MatchTable::OnSight(int slot, bool started) { Tell(seats_[slot], started ? "WildSightStart" : "WildSightStop"); }

void MatchTable::OnBombsPlanted(const Cards& cards) { TellTable("BombStartTicking", {UidList(cards)}); }

void MatchTable::OnBombExploded(int slot, const Card& card) {
  TellTable("BombStopTickingForCard", {card.UID});
  TellTable("BombPlayerBoomed", {slot});
}

void MatchTable::OnFastPicked(int slot, const Card& card) { TellTable("PlayerFastPickedCard", {slot, card.UID}); }

void MatchTable::OnFastPickEnded() {
  // Without this, a pick planned for absent seats would stay pending after the picking is over.
  botPickTimer_.reset();
  TellTable("StopFastPicking");
}

}  // namespace kib::standin
