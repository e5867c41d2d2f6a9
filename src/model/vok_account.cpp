/*
 * Reads and writes an account as lines of text and keeps the state derived from its properties.
 * `AccountFields` gives the line order for both directions. The constructor also fills the
 * achievements, but the muted, blocked and reported lists stay empty until
 * `RefreshMutedAndBlockedPlayers` runs. Changes to those lists reach `Serialize` only once a
 * caller puts them into the properties, for which `FormatIdList` gives the text.
 */
#include "model/vok_account.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

// The token is a parameter of its own so that `Serialize` can pass a substitute for it. Values are
// told apart by their place, so a call added or moved here shifts what follows in both directions.
void AccountFields(auto& fields, auto& account, auto& token) {
  fields.Encoded(account.NickName);
  fields.Encoded(token);
  fields.NumberOrZero(account.Avatar);
  fields.Encoded(account.IP);
  fields.NumberOrZero(account.Wins);
  fields.NumberOrZero(account.Losses);
  fields.Time(account.LastOnlineTime);
  fields.Custom(
      account.Properties, [](PropertyMap& map, std::string_view pack) { Extensions::FromBase64(map, pack); },
      [](const PropertyMap& map) { return Extensions::ToBase64(map); });
  fields.Encoded(account.PlayerID);
  fields.EncodedNumber(account.Id);
  fields.Number(account.LevelFromPoints);
  fields.NumericFlag(account.Connected);
  fields.NumericFlag(account.IsBot);
}

bool IsListed(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Adds an id at most once, so repeated muting leaves one entry.
void SetListed(std::vector<int>& ids, int id, bool listed) {
  if (!listed) {
    std::erase(ids, id);
  } else if (!IsListed(ids, id)) {
    ids.push_back(id);
  }
}

}  // namespace

VokAccount::VokAccount(std::string_view data) {
  FieldReader fields(data, '\n');
  AccountFields(fields, *this, Token);
  RefreshAchievements();
}

std::string VokAccount::Serialize(bool masktoken) const {
  // A masked token still takes up its line, which keeps the later fields in place.
  const std::string_view token = masktoken ? kNothing : Token;
  FieldWriter fields('\n');
  AccountFields(fields, *this, token);
  fields.Plain("End");
  return fields.Terminated();
}

std::optional<std::string> VokAccount::FindProperty(std::string_view property) const {
  const std::string* value = Properties.Find(property);
  return value ? std::optional(*value) : std::nullopt;
}

std::string VokAccount::GetProperty(std::string_view property, std::string_view defaultvalue) const {
  return Properties.GetOr(property, std::string(defaultvalue));
}

int VokAccount::GetProperty(std::string_view property, int defaultvalue) const {
  return TryParseInt(Properties.GetOr(property)).value_or(defaultvalue);
}

void VokAccount::SetProperty(std::string_view property, std::string propertyvalue) {
  Properties.Set(property, std::move(propertyvalue));
}

// Must run again after a change to one of these properties, as `SetProperty` leaves `Achievements`
// alone. Index 3 takes its values from "Ach_3", "AchDate_3" and "AchClaim_3"; a claim counts only
// when it is exactly 1.
void VokAccount::RefreshAchievements() {
  Achievements.Clear();
  for (int index = 0; index < kAchievementCount; ++index) {
    Achievement& achievement = Achievements.GetOrAdd(index);
    achievement.Index = index;
    achievement.Progress = GetProperty(fmt::format("Ach_{}", index), 0);
    achievement.UnlockTime = GetProperty(fmt::format("AchDate_{}", index), "0");
    achievement.RewardClaimed = GetProperty(fmt::format("AchClaim_{}", index), 0) == 1;
  }
}

// Replaces the lists, so ids added since the last refresh and not stored in the properties are
// lost.
void VokAccount::RefreshMutedAndBlockedPlayers() {
  MutedPlayers = ParseIdList(Properties.GetOr("MutedPlayers"));
  BlockedPlayers = ParseIdList(Properties.GetOr("BlockedPlayers"));
  ReportedPlayers = ParseIdList(Properties.GetOr("ReportedPlayers"));
}

void VokAccount::MutePlayer(int playerId, bool mute) { SetListed(MutedPlayers, playerId, mute); }
void VokAccount::BlockPlayer(int playerId, bool block) { SetListed(BlockedPlayers, playerId, block); }
void VokAccount::ReportPlayer(int playerId) { SetListed(ReportedPlayers, playerId, true); }
bool VokAccount::IsPlayerMuted(int playerId) const { return IsListed(MutedPlayers, playerId); }
bool VokAccount::IsPlayerBlocked(int playerId) const { return IsListed(BlockedPlayers, playerId); }
bool VokAccount::IsPlayerReported(int playerId) const { return IsListed(ReportedPlayers, playerId); }

std::vector<int> ParseIdList(std::string_view text) {
  std::vector<int> ids;
  // "[12][x][12]" splits into "[12", "[x" and "[12"; `substr(1)` drops the bracket, which needs a
  // piece that is not empty, and the result is {12}.
  for (const std::string& piece : SplitNonEmpty(text, ']')) {
    if (const int id = TryParseInt(piece.substr(1)).value_or(0)) SetListed(ids, id, true);
  }
  return ids;
}

std::string FormatIdList(const std::vector<int>& ids) {
  return JoinOr("", ids, "", [](int id) { return fmt::format("[{}]", id); });
}

}  // namespace kib
