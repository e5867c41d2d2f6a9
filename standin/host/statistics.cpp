/*
 * Builds the statistics text from the database's stored figures and the number of known accounts,
 * one line for each counter.
 */
#include "standin/host/statistics.hpp"

#include "base/text.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {

std::string StatisticsText(World& world) {
  Database& database = world.database;
  // Hours are whole: 5400 seconds come out as 1. Multiplying first keeps the seconds from being
  // rounded away before the division.
  const std::pair<const char*, std::int64_t> counters[] = {
      {"HOURS SPENT", database.Figure(Figure::kSecondsSpent) * kTicksPerSecond / kTicksPerHour},
      {"ROUNDS PLAYED", database.Figure(Figure::kRoundsPlayed)},
      {"GAMES FINISHED", database.Figure(Figure::kGamesFinished)},
      {"POINTS EARNED", database.Figure(Figure::kPointsEarned)},
      {"PLAYERS PLAYED", std::ssize(world.accounts.People())},
      {"GAMES CREATED", database.Figure(Figure::kGamesCreated)},
  };
  std::vector<std::string> pieces;
  // Two hours become "<b>2</b> HOURS SPENT".
  for (const auto& [label, count] : counters)
    pieces.push_back(fmt::format("<b>{}</b> {}", FormatGrouped(count), label));
  return Join(pieces, "\n");
}

}  // namespace kib::standin
