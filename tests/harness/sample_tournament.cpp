/*
 * Builds made-up tournament data and hands it to the client as messages from the host. The bracket
 * goes first, as one serialized text in "TournamentOpen". The places that fill it follow in
 * "TournamentSerializedDataReceived", as a list of serialized records packed into a single base64
 * argument.
 */
#include "tests/harness/sample_tournament.hpp"

#include <array>

#include "menu/vok_game.hpp"
#include "model/tournament_hierarchy.hpp"
#include "model/value_packs.hpp"
#include "tests/harness/harness.hpp"

namespace kib {

std::string SampleBracket(const std::vector<std::vector<int>>& stages) {
  TournamentHierarchy hierarchy;
  hierarchy.TournamentUID = "Tr7kQ";
  // Groups of every stage share one flat list and find their stage by index: {{2, 2}, {2}} gives
  // two stages and three groups, whose StageIndex is 0, 0 and 1.
  for (int index = 0; index < std::ssize(stages); ++index) {
    TournamentStage& stage = hierarchy.Stages.emplace_back();
    stage.StageIndex = index;
    stage.PlayerSlotsPerRoom = 2;
    for (const int places : stages[index]) {
      TournamentStageGroup& group = hierarchy.StageGroups.emplace_back();
      group.StageIndex = index;
      group.PlayerSlots = places;
    }
  }
  return hierarchy.Serialize();
}

TournamentPlayerBarRecord SamplePlace(std::string position, int player, TournamentGroupRecordType type, int bet) {
  constexpr std::array kNames{"Ann", "Bruno", "Chiara", "Dmitri", "Eve", "Farid", "Greta the Great", "Hugo"};
  TournamentPlayerBarRecord place;
  place.BlockPosition = std::move(position);
  place.Type = type;
  place.PlayerID = std::to_string(1001 + player);
  // `at` throws for a player outside 0 to 7.
  place.DisplayName = kNames.at(player);
  place.DisplayAvatar = std::to_string(1 + player);
  // Player 2 gets 2500 + 1730 * 2 = 5960 points, so no two players show the same number.
  place.Points = 2500 + 1730 * player;
  place.BetValue = bet;
  place.StartedPlayingTime = VokGame::CurrentServerTime().Ticks() - 75 * kTicksPerSecond;
  place.PlayingRoomUID = "room-7";
  place.Watchable = type == TournamentGroupRecordType::Playing;
  return place;
}

void OpenBracket(Harness& game, const std::string& bracket) {
  game.Receive("TournamentOpen", {"Tr7kQ", bracket});
  game.Run(1);
}

void ReportPlaces(Harness& game, const std::vector<TournamentPlayerBarRecord>& places, int stage, bool finished,
                  bool ongoingMatch) {
  std::vector<std::string> texts;
  for (const TournamentPlayerBarRecord& place : places) texts.push_back(place.Serialize());
  game.Receive("TournamentSerializedDataReceived", {Extensions::ToBase64(texts), stage, finished, ongoingMatch});
}

}  // namespace kib
