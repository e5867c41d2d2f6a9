/*
 * Converts a seat, and a whole list of seats, to Base64 text and back. `SeatFields` fixes the
 * order of the lines for both directions, and the gains and the hand are Base64 lists within their
 * own lines. Reading fills the seat in place and stops at the first fault.
 */
#include "model/player_session.hpp"

#include <stdexcept>

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

// Filters out the "0" of an empty hand and an empty piece after the last line break.
constexpr std::size_t kShortestCardText = 6;

void ReadGains(std::vector<int>& gains, std::string_view line) {
  gains.clear();
  // An empty list is written as "0" and so comes back as one gain of 0. A piece that is no number
  // also counts as 0.
  for (const std::string& gain : Split(Extensions::FromBase64(line), ',')) {
    gains.push_back(TryParseInt(gain).value_or(0));
  }
}

std::string WriteGains(const std::vector<int>& gains) {
  return Extensions::ToBase64(JoinOr(kNothing, gains, ",", [](int gain) { return std::to_string(gain); }));
}

void ReadHand(std::vector<CardPtr>& hand, std::string_view line) {
  for (const std::string& card : Split(Extensions::FromBase64(line), '\n')) {
    if (card.size() >= kShortestCardText) hand.push_back(std::make_shared<QXDoubleSidedData>(card));
  }
}

std::string WriteHand(const std::vector<CardPtr>& hand) {
  return Extensions::ToBase64(JoinOr(kNothing, hand, "", [](const CardPtr& card) { return card->Serialize() + '\n'; }));
}

// Fields are known by position alone, so moving one shifts the lines after it for anyone who still
// uses the old order.
void SeatFields(auto& fields, auto& seat) {
  fields.Encoded(seat.PlayerID);
  fields.Encoded(seat.Nickname);
  fields.Number(seat.Avatar);
  fields.Number(seat.Points);
  fields.Number(seat.Wins);
  fields.Number(seat.Slot);
  fields.Number(seat.Cover);
  fields.Number(seat.NotifySound);
  fields.Number(seat.Team);
  fields.Custom(seat.LastRoundPoints, ReadGains, WriteGains);
  fields.Number(seat.LastRoundPointsInTotal);
  fields.Number(seat.Losses);
  fields.LeadingFlag(seat.Disconnected);
  fields.Custom(seat.Cards, ReadHand, WriteHand);
  fields.Number(seat.PlayerBarSkin);
  fields.Number(seat.CardSkin);
  fields.Number(seat.WinEffect);
  fields.Number(seat.Throphies);
  fields.Number(seat.XP);
  fields.Encoded(seat.CustomAvatar);
  fields.LeadingFlag(seat.VIP);
  fields.NumberOrZero(seat.Badge);
  fields.LeadingFlag(seat.IsBot);
  fields.LeadingFlag(seat.RealisticBot);
  fields.NumberOrZero(seat.BotSpeed);
  fields.NumberOrZero(seat.Likes);
  fields.NumberOrZero(seat.PlayerDBID);
  fields.Encoded(seat.Mood);
  fields.NumberOrZero(seat.UncoveredRounds);
}

}  // namespace

void PlayerSession::Deserialize(std::string_view base64) {
  // `ReadHand` only appends, so the hand is emptied here. A text that breaks off before its hand
  // line leaves the seat with no cards.
  Cards.clear();
  const std::string text = Extensions::FromBase64(base64);
  FieldReader fields(text, '\n');
  try {
    SeatFields(fields, *this);
  } catch (const std::logic_error&) {
    // A shorter or broken seat text is still good for the fields before the fault.
  }
}

std::string PlayerSession::Serialize() const {
  FieldWriter fields('\n');
  SeatFields(fields, *this);
  // A closing line that `SeatFields` does not take when reading.
  fields.Plain("End");
  return Extensions::ToBase64(fields.Terminated());
}

void PlayerSession::RemoveCard(std::string uid) {
  std::erase_if(Cards, [&](const CardPtr& card) { return card->UID == uid; });
}

std::string SerializeSeatList(const std::vector<PlayerSession>& seats) {
  // The seat texts are Base64 themselves, so line breaks can separate them.
  return Extensions::ToBase64(JoinOr("", seats, "\n", [](const PlayerSession& seat) { return seat.Serialize(); }));
}

std::vector<std::string> SplitSeatList(std::string_view line) {
  // The pieces stay encoded, as `PlayerSession::Deserialize` expects them.
  return SplitNonEmpty(Extensions::FromBase64(line), '\n');
}

}  // namespace kib
