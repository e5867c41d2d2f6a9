/*
 * Turns the bracket's records into text and back. One layout function per record names its fields
 * in line order, and both `Read` and `Write` run it, with a reader or a writer as `fields`, so the
 * two directions share one order. A hierarchy nests: its stages and groups are packed as lists of
 * texts, each of which is a serialized record itself.
 */
#include "base/text.hpp"
#include "model/record_fields.hpp"
#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "model/value_packs.hpp"

namespace kib {
namespace {

// Appends to `records` without clearing them, which suffices because the constructors start with
// empty lists.
template <class Record>
void ReadList(std::vector<Record>& records, std::string_view pack) {
  std::vector<std::string> texts;
  Extensions::FromBase64(texts, pack);
  for (const std::string& text : texts) records.emplace_back(text);
}

template <class Record>
std::string WriteList(const std::vector<Record>& records) {
  std::vector<std::string> texts;
  for (const Record& record : records) texts.push_back(record.Serialize());
  return Extensions::ToBase64(texts);
}

void ReadPlayer(std::string& id, std::string_view line) { id = Extensions::FromBase64(line); }
// An empty id goes out as "-1" and is read back as "-1", not as empty.
std::string WritePlayer(std::string_view id) { return Extensions::ToBase64(id.empty() ? "-1" : id); }

void ReadState(TournamentGroupRecordType& state, std::string_view line) {
  // The number is not checked against the enumerators: 12 is kept and written back as 12. Playing
  // travels as 3 and Won as 4, so an enumerator put between them would change what the later
  // numbers stand for.
  state = static_cast<TournamentGroupRecordType>(TryParseInt(line).value_or(0));
}
std::string WriteState(TournamentGroupRecordType state) { return std::to_string(static_cast<int>(state)); }

// The order of these calls is the order of the lines, not that of the members: the name comes
// before the index. Moving a call changes the format for both directions.
constexpr auto kStageFields = [](auto& fields, auto& stage) {
  fields.Encoded(stage.Name);
  fields.NumberOrZero(stage.StageIndex);
  fields.NumberOrZero(stage.RoomCount);
  fields.NumberOrZero(stage.PlayerSlotsPerRoom);
  fields.NumberOrZero(stage.ContinuesPerRoom);
};

constexpr auto kGroupFields = [](auto& fields, auto& group) {
  fields.Encoded(group.Name);
  fields.Encoded(group.UID);
  fields.NumberOrZero(group.StageIndex);
  fields.NumberOrZero(group.PlayerSlots);
};

constexpr auto kHierarchyFields = [](auto& fields, auto& hierarchy) {
  fields.Custom(hierarchy.Stages, ReadList<TournamentStage>, WriteList<TournamentStage>);
  fields.Custom(hierarchy.StageGroups, ReadList<TournamentStageGroup>, WriteList<TournamentStageGroup>);
  fields.Encoded(hierarchy.TournamentUID);
};

constexpr auto kBarFields = [](auto& fields, auto& bar) {
  fields.Custom(bar.PlayerID, ReadPlayer, WritePlayer);
  fields.Custom(bar.Type, ReadState, WriteState);
  fields.Encoded(bar.BlockPosition);
  fields.NumberOrZero(bar.RoomID);
  fields.Encoded(bar.DisplayName);
  fields.Encoded(bar.DisplayAvatar);
  fields.NumberOrZero(bar.Points);
  fields.NumberOrZero(bar.StartedPlayingTime);
  fields.Encoded(bar.PlayingRoomUID);
  fields.Flag(bar.Watchable);
  fields.NumberOrZero(bar.BetValue);
};

// The layouts take their record as `auto&`, so the same one fills a mutable record here and reads
// a const one in `Write`.
void Read(auto& record, auto layout, std::string_view text) {
  const std::string decoded = Extensions::FromBase64(text);
  auto fields = FieldReader::Lenient(decoded);
  layout(fields, record);
}

std::string Write(const auto& record, auto layout) {
  FieldWriter fields('\n');
  layout(fields, record);
  return Extensions::ToBase64(fields.Terminated());
}

}  // namespace

TournamentStage::TournamentStage(std::string_view text) { Read(*this, kStageFields, text); }
std::string TournamentStage::Serialize() const { return Write(*this, kStageFields); }

TournamentStageGroup::TournamentStageGroup(std::string_view text) { Read(*this, kGroupFields, text); }
std::string TournamentStageGroup::Serialize() const { return Write(*this, kGroupFields); }

TournamentHierarchy::TournamentHierarchy(std::string_view text) { Read(*this, kHierarchyFields, text); }
std::string TournamentHierarchy::Serialize() const { return Write(*this, kHierarchyFields); }

TournamentPlayerBarRecord::TournamentPlayerBarRecord(std::string_view text) { Read(*this, kBarFields, text); }
std::string TournamentPlayerBarRecord::Serialize() const { return Write(*this, kBarFields); }

}  // namespace kib
