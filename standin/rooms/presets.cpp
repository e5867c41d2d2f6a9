/*
 * Answers commands for storing a lobby's rules and bringing them back, with the database as the
 * store. Rules pass through Choices on the way into a preset and again on the way out, so status
 * entries cross in neither direction. Commands that read or change a lobby first ask
 * LobbyToManage, which has already refused the request when it gives null; the others touch only
 * the sender's rows, because each query names the player's id. RememberRules writes the row that
 * LoadLastRules later reads.
 */
#include "standin/rooms/presets.hpp"

#include "base/text.hpp"
#include "model/lobby_rules.hpp"
#include "standin/accounts/names.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"
#include "standin/rooms/lobby.hpp"

namespace kib::standin {
namespace {

constexpr int kShortestName = 4;
constexpr int kLongestName = 32;
constexpr int kMostPresets = 50;
constexpr int kColors = 8;

/// What a master can choose, without a lobby's status.
PropertyMap Choices(const PropertyMap& rules) {
  // Walks the known rules rather than the given map, so unknown keys drop out and a rule the map
  // lacks still gets an entry from ValueIn.
  PropertyMap choices;
  for (const LobbyRule& rule : LobbyRules::All()) {
    if (rule.Kind != RuleKind::Status) choices.Set(rule.Key, std::to_string(rule.ValueIn(rules)));
  }
  return choices;
}

void Apply(Room& room, const std::string& pack) {
  PropertyMap saved;
  Extensions::FromBase64(saved, pack);
  // Choices yields no status keys, so the room's own status entries survive the load.
  for (const auto& [key, value] : Choices(saved)) room.rules.Set(key, value);
}

void SavePreset(Request& request) {
  const Room* room = LobbyToManage(request);
  if (!room) return;
  Database& database = request.world.database;
  const std::string& playerId = request.player.Id();
  const std::string name = OneLine(request.Text(), kLongestName);
  // Measured after OneLine, so the check sees the name as it would be stored: a length of 3 is
  // refused, 4 passes.
  if (Length(name) < kShortestName) return request.Refuse("NameTooShort");
  // Counted before the insert: with 49 rows the new preset becomes the 50th, with 50 it is
  // refused.
  if (std::ssize(database.Run("SELECT id FROM presets WHERE player = ?", playerId)) >= kMostPresets) {
    return request.Refuse("TooMany");
  }
  const auto rows =
      database.Run("INSERT INTO presets (player, name, rules, created) VALUES (?, ?, ?, ?) RETURNING id", playerId,
                   name, Extensions::ToBase64(Choices(room->rules)), Moment::Now().Format(kShortDate));
  request.Reply(true, rows.at(0)[0]);
}

void LoadLastRules(Request& request) {
  constexpr char kReply[] = "ReloadSavedLobbySettings";
  Room* room = LobbyToManage(request, {.reply = kReply});
  if (!room) return;
  const auto rows = request.world.database.Run("SELECT rules FROM last_rules WHERE player = ?", request.player.Id());
  if (!rows.empty()) Apply(*room, rows[0][0]);
  request.player.Send(Message(kReply, !rows.empty(), rows.empty() ? "NothingSaved" : "Loaded"));
}

void LoadPreset(Request& request) {
  const std::string id = request.Text();
  // The word "last" stands where an id would, so it has to be caught before the query on presets.
  if (id == "last") return LoadLastRules(request);
  Room* room = LobbyToManage(request);
  if (!room) return;
  // One statement counts the use and fetches the rules. An id that belongs to another player
  // matches no row, so nothing is counted.
  const auto rows = request.world.database.Run(
      "UPDATE presets SET used = used + 1 WHERE id = ? AND player = ? RETURNING name, rules", id, request.player.Id());
  if (rows.empty()) return request.Refuse("DoesntExist");
  Apply(*room, rows[0][1]);
  request.Reply(true, rows[0][0]);
}

void LoadAllPresets(Request& request) {
  const auto rows = request.world.database.Run(
      "SELECT id, name, used, created, color FROM presets WHERE player = ? ORDER BY id", request.player.Id());
  PropertyMap pack;
  for (const auto& row : rows) {
    // The name is encoded twice, with a line feed added in between. A row with id 12 gives the
    // keys Preset_12, PresetUsed_12 and so on.
    pack.Set("Preset_" + row[0], Extensions::ToBase64(Extensions::ToBase64(row[1]) + '\n'));
    pack.Set("PresetUsed_" + row[0], row[2]);
    pack.Set("PresetCreated_" + row[0], row[3]);
    pack.Set("PresetColor_" + row[0], row[4]);
  }
  request.Reply(rows.size(), Extensions::ToBase64(pack));
}

void DeletePreset(Request& request) {
  request.world.database.Run("DELETE FROM presets WHERE id = ? AND player = ?", request.Text(), request.player.Id());
}

void RenamePreset(Request& request) {
  const std::string id = request.Text();
  const std::string name = OneLine(request.Text(), kLongestName);
  if (Length(name) < kShortestName) return;
  request.world.database.Run("UPDATE presets SET name = ? WHERE id = ? AND player = ?", name, id, request.player.Id());
}

void PaintPreset(Request& request) {
  const std::string id = request.Text();
  const int color = request.Int();
  // Accepts 0 to 7; other values are dropped without an answer.
  if (color < 0 || color >= kColors) return;
  request.world.database.Run("UPDATE presets SET color = ? WHERE id = ? AND player = ?", color, id,
                             request.player.Id());
}

constexpr Command kCommands[] = {
    {"SavePreset", SavePreset},     {"LoadPreset", LoadPreset},     {"LoadAllPresets", LoadAllPresets},
    {"DeletePreset", DeletePreset}, {"RenamePreset", RenamePreset}, {"PaintPreset", PaintPreset},
};

}  // namespace

Commands PresetCommands() { return kCommands; }

void RememberRules(World& world, const Player& player, const PropertyMap& rules) {
  const PropertyMap choices = Choices(rules);
  // An empty map yields the values to compare with. When they match nothing is written, so an
  // older row stays.
  if (choices == Choices({})) return;
  world.database.Run("REPLACE INTO last_rules VALUES (?, ?)", player.Id(), Extensions::ToBase64(choices));
}

}  // namespace kib::standin
