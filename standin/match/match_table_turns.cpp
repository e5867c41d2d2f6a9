/*
 * Carries the moves of a running round into game_ and the game's progress back to the clients.
 * Message handlers translate arguments and leave the judgement of a move to the game, answering
 * refusals where the client expects one. As the game moves on, other methods announce the new
 * turn, colour request, switch or fast pick and set timer_ to match. AdvancePlay counts down the
 * round and bot-pick timers, and OnTurnTimeOut deals with players who let their turn run out. Time
 * for effects gathers in effectSeconds_ and is spent once.
 */
#include <algorithm>

#include "base/base64.hpp"
#include "standin/match/card_lists.hpp"
#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

/// A move made as the client's timer ends is still on its way.
constexpr double kTravelSeconds = 0.5;
// Raises a short rest but does not cut a longer one: 2 seconds left become 5, while 9 stay 9.
constexpr double kLeastColorSeconds = 5;
constexpr int kFastPickDelayMilliseconds = 1000;
/// Bots must not take a card before every window has opened and dealt it.
constexpr double kBotPickSeconds = 3.5;
constexpr int kMostMissedTurns = 3;

// Results other than the two named ones are reported as "NotYourTurn", so a new PlaceResult needs
// its own branch here.
std::string_view Reason(PlaceResult result) {
  if (result == PlaceResult::NotInHand) return "NotInHand";
  return result == PlaceResult::DoesNotFit ? "DoesNotFit" : "NotYourTurn";
}

}  // namespace

void MatchTable::OnPlaceCard(Attendee& who, RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  const int slot = who.session.Slot;
  // Before the first deal there is no game_ whose top card could be sent, hence the "0".
  if (phase_ != Phase::Playing) return Send(who, "PlaceFail", {uid, Reason(PlaceResult::NotYourTurn), "0"});

  // Even a refused attempt shows that somebody is there, so it ends the run of missed turns.
  who.missedTurns = 0;
  const auto refuse = [&](std::string_view reason) { Send(who, "PlaceFail", {uid, reason, game_->Top().Serialize()}); };
  // The first card laid without the needed call is refused with a warning. The flag is then set,
  // so a second attempt goes on to Place.
  if (game_->LacksCallFor(slot, uid) && !std::exchange(who.wasWarnedOfCall, true)) return refuse("KibWarning");
  if (const PlaceResult result = game_->Place(slot, uid); result != PlaceResult::Placed) refuse(Reason(result));
}

void MatchTable::OnDrawRequest(Attendee& who, RJMMessage&) {
  const int slot = who.session.Slot;
  who.missedTurns = 0;
  const DrawResult result = game_->Draw(slot);
  // The dereference relies on MustPlay meaning that the hand holds a fitting card.
  if (result == DrawResult::MustPlay) Send(who, "DrawFail", {"StrictMode", game_->FirstFitting(slot)->UID});
  if (result == DrawResult::NotNow) Send(who, "DrawFail", {"NotNow"});
}

void MatchTable::OnTryLuck(Attendee& who, RJMMessage&) {
  who.missedTurns = 0;
  game_->TryLuck(who.session.Slot);
}

void MatchTable::OnPass(Attendee& who, RJMMessage&) { game_->Pass(who.session.Slot); }

void MatchTable::OnColorChoose(Attendee& who, RJMMessage& message) {
  // An unknown colour name becomes Undefined, and the game decides what to do with it.
  const QXCardColor color = TryParseCardColor(message.GetAnotherString()).value_or(QXCardColor::Undefined);
  game_->ChooseColor(who.session.Slot, color);
}

void MatchTable::OnSwitchWithChosen(Attendee& who, RJMMessage& message) {
  game_->SwitchWith(who.session.Slot, message.GetAnotherInt());
}

void MatchTable::OnFastPickCard(Attendee& who, RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  // The text "-1" means that no card is picked. The view points into uid, so it is valid only
  // until this call returns.
  game_->FastPick(who.session.Slot, uid == "-1" ? std::nullopt : std::optional<std::string_view>(uid));
}

void MatchTable::OnCall(Attendee& who, RJMMessage&) {
  const int slot = who.session.Slot;
  // This must be read before Call, which may change it. A repeated call is announced again but
  // recorded just once.
  const bool isRepeated = game_->HasCalled(slot);
  if (!game_->Call(slot)) return TellTable("VokFailed", {slot});
  TellTable("SaidVok", {slot, who.session.PlayerDBID});
  if (!isRepeated) Record(who, Deed::Called);
}

void MatchTable::OnTurnBegan() {
  for (const Attendee* who : Everybody()) {
    // Clients hear of the turn before StartTurnClock runs, which may ask a bot to move.
    if (who->Shows(Screen::Table)) SendNextTurn(*who);
  }
  StartTurnClock();
}

void MatchTable::OnTurnStolen(int slot) {
  TellTable("TurnStolen", {slot});
  OnTurnBegan();
}

void MatchTable::SendNextTurn(const Attendee& who) {
  const int slot = game_->Current();
  // The client counts one turn off as it reads this list.
  const int openTurns = OpenTurnsFor(who);
  // Three open turns are sent as 4 and read as 3, while none is sent as 0.
  Send(who, "NextTurn",
       {0, slot, TurnText(), SeatList(openTurns > 0 ? openTurns + 1 : 0),
        &who == &SeatOnTurn() && game_->CanTryLuck(slot), game_->DrawCounter()});
}

void MatchTable::StartTurnClock() {
  timer_ = game_->Rules().Value("TurnTime") + kTravelSeconds;
  if (IsBotsTurn()) AskBot();
  // With a turn time of 20 and 3 seconds of effects, the clock starts at 23.5. The exchange clears
  // the effects so that the next turn does not get them again.
  timer_ += std::exchange(effectSeconds_, 0);
}

void MatchTable::OnColorWanted() {
  // A bot is asked once it has said that it has laid all its cards.
  if (IsBotsTurn()) return;
  timer_ = std::max(timer_, kLeastColorSeconds);
  if (SeatOnTurn().Shows(Screen::Table)) Send(SeatOnTurn(), "ColorRequest");
}

void MatchTable::OnSwitchWanted() {
  // Choosing a partner gets a full turn's time, and a bot on turn is asked from here.
  StartTurnClock();
  if (SeatOnTurn().Shows(Screen::Table)) SendSwitchRequest(SeatOnTurn());
}

void MatchTable::SendSwitchRequest(const Attendee& who) {
  Send(who, "SwitchWithRequest", {game_->WhySwitch() == SwitchCause::SwitchCard ? 0 : 1});
}

void MatchTable::OnFastPickStarted() {
  // This line must read effectSeconds_ before the next one clears it. With a turn time of 20 and 2
  // seconds of effects, the timer is 23.5 and bots pick after 5.5.
  timer_ = kFastPickDelayMilliseconds / 1000.0 + game_->Rules().Value("TurnTime") + kTravelSeconds + effectSeconds_;
  botPickTimer_ = kBotPickSeconds + std::exchange(effectSeconds_, 0);
  for (const Attendee* who : Everybody()) {
    if (who->Shows(Screen::Table)) SendFastPick(*who);
  }
}

void MatchTable::SendFastPick(const Attendee& who) {
  Send(who, "StartFastPicking", {ToBase64(CardLines(game_->Offer())), kFastPickDelayMilliseconds});
}

void MatchTable::AdvancePlay(double seconds) {
  // Nothing further may run for a round that has just ended, hence the return.
  if (roundTimer_ && (*roundTimer_ -= seconds) <= 0) return game_->EndByCount();
  if (botPickTimer_ && (*botPickTimer_ -= seconds) <= 0) FastPickForBots();
  if (!IsBotsTurn()) return;
  const Attendee* driver = BotDriver();
  // When the driver changes in the middle of a bot's turn, the new one has not been asked yet, so
  // the request is repeated.
  if (driver && driver->Id() != askedDriver_) AskBot();
}

void MatchTable::OnTurnTimeOut() {
  const QXTurnProgress& turn = game_->Turn();
  Attendee& seat = SeatOnTurn();
  const bool wasIdle = !turn.WaitingForFastPick && !turn.WasDrawing && turn.Places() == 0;
  // Somebody who is not at the table has the longer patience of a lost connection.
  if (wasIdle && seat.Shows(Screen::Table) && game_->Rules().IsOn("AntiAFK")) {
    // The first miss announces 2 more, the second announces 1, and the third removes the player.
    // In that case TimeOut is not called here.
    if (++seat.missedTurns == kMostMissedTurns) {
      Send(seat, "AFKKicked");
      return Remove(seat, true);
    }
    Send(seat, "TimeExpiredPunishment", {kMostMissedTurns - seat.missedTurns});
  }
  game_->TimeOut();
}

}  // namespace kib::standin
