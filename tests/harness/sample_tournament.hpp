#pragma once

#include <string>
#include <vector>

#include "model/tournament_player_bar_record.hpp"

namespace kib {

class Harness;

/// The text of a bracket of pairs, given the places of each group by stage. Its uid is "Tr7kQ".
std::string SampleBracket(const std::vector<std::vector<int>>& stages);
/// One of eight players, of whom the first is Ann. Their match began 75 seconds ago.
TournamentPlayerBarRecord SamplePlace(std::string position, int player, TournamentGroupRecordType type, int bet = 0);
/// From the logged-in menu to the laid-out bracket.
void OpenBracket(Harness& game, const std::string& bracket);
/// Answers the bracket's poll.
void ReportPlaces(Harness& game, const std::vector<TournamentPlayerBarRecord>& places, int stage = 0,
                  bool finished = false, bool ongoingMatch = false);

}  // namespace kib
