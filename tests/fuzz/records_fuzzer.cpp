/*
 * Feeds one arbitrary text to the readers of many records and checks that they take it without
 * crashing. `EncodeBraces` first turns the input into nested base64, and the same result then goes
 * to every reader. Those that must not throw run bare, so an escaping exception ends the run,
 * while the others run under `MayRefuse`. `Require` adds checks on round trips and ranges.
 */
#include <stdexcept>

#include "base/base64.hpp"
#include "base/function_ref.hpp"
#include "base/text.hpp"
#include "model/account_presence.hpp"
#include "model/chat_record.hpp"
#include "model/handshake.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/lobby_rules.hpp"
#include "model/player_session.hpp"
#include "model/private_message.hpp"
#include "model/qx_turn_progress.hpp"
#include "model/rjm_message.hpp"
#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "model/winners_session.hpp"
#include "tests/fuzz/fuzzer.hpp"

namespace kib {
namespace {

// Base64 grows a text by a third, so ten layers make the innermost about eighteen times as long.
constexpr std::size_t kDeepestNesting = 10;

/// Turns whatever stands in braces into base64. Records lie many layers deep, where blind changes would never reach.
std::string EncodeBraces(std::string_view input) {
  // The last entry is the innermost open brace. For example, "x{ab{abc}}" first turns "abc" into
  // "YWJj", then "abYWJj" into "YWJZV0pq", and ends as "xYWJZV0pq". A brace beyond the depth limit
  // or a "}" with nothing open is copied as it is.
  std::vector<std::string> layers(1);
  for (const char byte : input) {
    if (byte == '{' && layers.size() <= kDeepestNesting) {
      layers.emplace_back();
    } else if (byte == '}' && layers.size() > 1) {
      const std::string encoded = ToBase64(layers.back());
      layers.pop_back();
      layers.back() += encoded;
    } else {
      layers.back() += byte;
    }
  }
  // What follows a brace that was never closed is dropped: "ab{cd" gives "ab".
  return layers.front();
}

// `std::invalid_argument` and `std::out_of_range` are logic errors and count as a refusal. Any
// other kind of exception still ends the run.
void MayRefuse(FunctionRef<void()> read) {
  try {
    read();
  } catch (const std::logic_error&) {
    return;
  }
}

void ReadMessage(std::string_view text) {
  RJMMessage message(text);
  std::vector<std::string> expected = message.lines;
  // Reading a written message adds an empty last line.
  expected.emplace_back();
  Require(RJMMessage(message.Serialize()).lines == expected, "a message reads back as it was written");
  for (const std::string& line : message.lines) Require(line == FromUtf32(ToUtf32(line)), "every line is UTF-8");
  while (message.HasAnother()) message.GetAnotherInt();
  EncryptionHelper::Encrypt(message.Command(), "a pass phrase");
}

void ReadRecordsThatNeverFail(std::string_view text) {
  for (const std::string& line : SplitSeatList(text)) {
    PlayerSession seat;
    seat.Deserialize(line);
    seat.Serialize();
  }
  ChatRecord::FromBase64(text).Serialize();
  if (const auto message = PrivateMessage::FromBase64(text)) message->Serialize();
  if (const auto presence = AccountPresence::FromBase64(text)) presence->Serialize();
  TournamentHierarchy(text).Serialize();
  TournamentPlayerBarRecord(text).Serialize();
}

void ReadAccount(std::string_view text) {
  VokAccount account(text);
  account.RefreshMutedAndBlockedPlayers();
  Require(VokAccount(account.Serialize(false)).NickName == account.NickName, "an account reads back");
}

void ReadLobby(std::string_view text) {
  LobbyGameStamp lobby;
  lobby.UpdateData(text);
  for (const LobbyRule& rule : LobbyRules::All()) {
    const int value = rule.ValueIn(lobby.Properties);
    Require(value >= rule.Min && value <= rule.Max, "a rule stays within its range");
  }
  lobby.Serialize();
}

void ReadTurn(std::string_view text) {
  QXTurnProgress turn;
  turn.Deserialize(text);
  turn.Serialize();
  turn.ValidateDraw();
  // `std::bad_optional_access` is not a logic error, so `MayRefuse` would let it through. The
  // first card that throws ends the loop.
  try {
    for (const CardPtr& card : turn.PlaceHistory) turn.ValidateTurn(card);
  } catch (const std::bad_optional_access&) {
    return;
  }
}

void ReadWinners(std::string_view text) { WinnersSession().Deserialize(text); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = EncodeBraces(AsText(data, size));
  ReadMessage(text);
  ReadRecordsThatNeverFail(text);
  // Each reader has its own `MayRefuse`, so that one refusal does not keep the next reader from
  // running.
  for (const auto read : {ReadAccount, ReadLobby, ReadTurn, ReadWinners}) MayRefuse([&] { read(text); });
  return 0;
}

}  // namespace kib
