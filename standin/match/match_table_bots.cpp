/*
 * Lets one client play for the bots: `AskBot` sends it the state of the turn, and its answers come
 * back through the OnBot handlers. Answers with an outdated turn number are dropped, and accepted
 * ones are played for the seat on turn, not for the sender. Fast picks do without that client.
 */
#include "standin/match/match_table.hpp"

namespace kib::standin {
namespace {

/// More than the slowest bot that imitates a person needs for one move.
constexpr double kBotMoveSeconds = 20;

}  // namespace

const Attendee* MatchTable::BotDriver() {
  const Screen screen = ShowsResults() ? Screen::Results : Screen::Table;
  if (const Attendee* master = Find(host_.MasterID()); master && master->Shows(screen)) return master;
  for (const Attendee* attendee : Everybody()) {
    if (attendee->Shows(screen)) return attendee;
  }
  return nullptr;
}

bool MatchTable::IsBotsTurn() {
  return phase_ == Phase::Playing && !game_->Turn().WaitingForFastPick && SeatOnTurn().session.IsBot;
}

// The time limit starts even if there is no driver, so a bot's turn can still run out.
void MatchTable::AskBot() {
  timer_ = kBotMoveSeconds;
  const Attendee* driver = BotDriver();
  askedDriver_ = driver ? driver->Id() : "";
  if (!driver) return;
  ++botTurn_;
  askedBotForColor_ = game_->Turn().WaitingForColor;
  Send(*driver, "ExecuteBotTurn", {game_->Current(), TurnText(), SeatListFor(*driver)});
}

void MatchTable::OnBotPlace(Attendee&, RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  if (!IsCurrentBotTurn(message.GetAnotherInt())) return;
  // Placing can begin the next turn and set its clock, so the timer is set beforehand. A refused
  // card puts the old time back: with 12 seconds left, 12 remain.
  const double before = std::exchange(timer_, kBotMoveSeconds);
  if (game_->Place(game_->Current(), uid) != PlaceResult::Placed) timer_ = before;
}

void MatchTable::OnBotDraw(Attendee&, RJMMessage& message) {
  if (!IsCurrentBotTurn(message.GetAnotherInt())) return;
  if (game_->Draw(game_->Current()) == DrawResult::Drew) return AskBot();
  game_->TimeOut();
}

void MatchTable::OnBotPass(Attendee&, RJMMessage& message) {
  if (!IsCurrentBotTurn(message.GetAnotherInt())) return;
  // The bot placed a card that needs a color after it was last asked, so it is asked again instead
  // of losing the choice.
  if (game_->Turn().WaitingForColor && !askedBotForColor_) return AskBot();
  game_->TimeOut();
}

void MatchTable::OnBotColorChoose(Attendee&, RJMMessage& message) {
  const QXCardColor color = TryParseCardColor(message.GetAnotherString()).value_or(QXCardColor::Undefined);
  if (IsCurrentBotTurn(message.GetAnotherInt())) game_->ChooseColor(game_->Current(), color);
}

void MatchTable::OnBotCall(Attendee&, RJMMessage& message) {
  if (!IsCurrentBotTurn(message.GetAnotherInt()) || !game_->Call(game_->Current())) return;
  TellTable("SaidVok", {game_->Current(), SeatOnTurn().session.PlayerDBID});
}

void MatchTable::FastPickForBots() {
  botPickTimer_.reset();
  for (const Attendee& seat : seats_) {
    // Goes by screen and not by `IsBot`, so people who are away from the table are covered too.
    if (!seat.Shows(Screen::Table)) game_->FastPick(seat.session.Slot, std::nullopt);
  }
}

}  // namespace kib::standin
