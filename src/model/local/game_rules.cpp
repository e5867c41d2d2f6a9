/*
 * Keeps the local rule values in static members and converts them to and from base64 text with one
 * value per line. `RuleFields` works directly on those statics for both directions, so there is a
 * single set of rules for the whole program.
 */
#include "model/local/game_rules.hpp"

#include <stdexcept>

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

constexpr int kCardCount = 7;
constexpr int kTurnTime = 5;
constexpr int kWinScore = 100;
constexpr std::size_t kSpecialCardCount = 3;

void ReadFlags(std::vector<bool>& flags, std::string_view line) {
  flags.clear();
  // Anything but "1" is off, and the line alone decides how many flags there are: "1,0,1" gives
  // on, off, on.
  for (const std::string_view flag : SplitViews(line, ',')) flags.push_back(flag == "1");
}

std::string WriteFlags(const std::vector<bool>& flags) {
  if (flags.empty()) throw std::invalid_argument("The rules need at least one special-card flag");
  return JoinOr("", flags, ",", [](bool flag) { return flag ? "1" : "0"; });
}

void RuleFields(auto& fields) {
  fields.Flag(GameRules::Vok);
  fields.Flag(GameRules::JoinAnyRound);
  fields.Flag(GameRules::GameMode_7_0);
  fields.Flag(GameRules::TeamPlay);
  fields.Number(GameRules::CardCount);
  fields.Number(GameRules::TurnTime);
  fields.Number(GameRules::WinScore);
  fields.Custom(GameRules::SpecialCards, ReadFlags, WriteFlags);
}

}  // namespace

// These initial values are repeated in `Reset`, and the two have to change together.
bool GameRules::Vok = true;
bool GameRules::JoinAnyRound = true;
bool GameRules::GameMode_7_0 = false;
bool GameRules::TeamPlay = false;
int GameRules::CardCount = kCardCount;
int GameRules::TurnTime = kTurnTime;
int GameRules::WinScore = kWinScore;
std::vector<bool> GameRules::SpecialCards(kSpecialCardCount, true);

void GameRules::Reset() {
  Vok = JoinAnyRound = true;
  GameMode_7_0 = TeamPlay = false;
  CardCount = kCardCount;
  TurnTime = kTurnTime;
  WinScore = kWinScore;
  SpecialCards.assign(kSpecialCardCount, true);
}

std::string GameRules::Serialize() {
  FieldWriter fields('\n');
  RuleFields(fields);
  return Extensions::ToBase64(fields.Terminated());
}

void GameRules::FromSerialized(std::string_view text) {
  const std::string decoded = Extensions::FromBase64(text);
  FieldReader fields(decoded, '\n');
  // Each value is stored as soon as it is read. If the `TurnTime` line is missing, `CardCount` and
  // the values before it are already new, while `TurnTime` and the later ones keep their old
  // values.
  RuleFields(fields);
}

}  // namespace kib
