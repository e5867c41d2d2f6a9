/*
 * Ranks players by their wins and writes them as comma-separated rows, for the full leaderboard in
 * chunks and for the menu's short side panel. The ranking is rebuilt from the accounts for every
 * request, so there is no stored order to keep up to date. Ranks count from 0, and a rank is at
 * the same time the position in the ranking, except in the side panel, which numbers only the rows
 * it shows.
 */
#include "standin/social/leaderboard.hpp"

#include <algorithm>

#include "base/base64.hpp"
#include "catalogue/shop_item.hpp"
#include "standin/host/request.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

constexpr int kSidePanelRows = 10;
constexpr int kChunkRows = 500;

/// Realistic bots stand in the ranking like people, so that a first player has someone to overtake.
std::vector<Player*> Ranking(World& world) {
  std::vector<Player*> ranking = world.accounts.People();
  std::ranges::copy(world.accounts.RealisticBots(), std::back_inserter(ranking));
  // Equal wins keep the order in which players were added, so people stand before bots with the
  // same number.
  std::ranges::stable_sort(ranking, std::greater(), [](const Player* player) { return player->Account().Wins; });
  return ranking;
}

int Games(const Player& player) { return player.Account().Wins + player.Account().Losses; }

std::string WinPercentage(const Player& player) {
  // At least one game is assumed to avoid dividing by zero: a newcomer gets 0%, while 3 wins and 1
  // loss give 75%.
  return fmt::format("{:.0f}%", 100.0 * player.Account().Wins / std::max(1, Games(player)));
}

/// The eight fields with which both kinds of row begin.
std::string RowStart(const Player& player, int rank) {
  const VokAccount& account = player.Account();
  // Names and ids are encoded so that a comma or line break in them cannot split the row. The
  // online mark is written as 1 or 0.
  return fmt::format("{},{},{},{},{:d},{},{},{}", rank, ToBase64(account.NickName), account.Wins, account.Losses,
                     player.visit.has_value(), account.Avatar, ToBase64(account.PlayerID), WinPercentage(player));
}

void GetLeaderboardChunk(Request& request) {
  const auto ranking = Ranking(request.world);
  // A negative start is raised to 0; one past the end gives an empty chunk.
  const int first = std::max(0, request.Int());
  std::string chunk;
  // Starting at 500 gives ranks 500 to 999, or fewer when the ranking ends sooner.
  for (int rank = first; rank < std::ssize(ranking) && rank - first < kChunkRows; ++rank) {
    chunk += fmt::format("{},{}\n", RowStart(*ranking[rank], rank), ToBase64(ranking[rank]->Text("CustomAvatar")));
  }
  request.Reply(chunk);
}

void LeaderboardPersonalStats(Request& request) {
  const auto ranking = Ranking(request.world);
  // Found by the player's address. Someone not in the ranking would get its length, one past the
  // last rank.
  const auto rank = std::ranges::find(ranking, &request.player) - ranking.begin();
  request.Reply(rank, WinPercentage(request.player), Games(request.player));
}

/// The client sends the label it shows, in its own language.
void TopPlatformChanged(Request& request) {
  const std::string label = request.Text();
  const WebHost& web = request.world.web;
  // Stays when the label matches neither title, so an unknown label shows everyone.
  Platforms platforms = Platforms::All;
  if (web.IsTranslationOf("TITLE_ANDROID", label)) platforms = Platforms::Phones;
  if (web.IsTranslationOf("TITLE_COMPUTER", label)) platforms = Platforms::Computers;
  request.Reply(SidePanelRows(request.world, platforms));
}

constexpr Command kCommands[] = {
    {"GetLeaderboardChunk", GetLeaderboardChunk},
    {"LeaderboardPersonalStats", LeaderboardPersonalStats},
    {"TopPlatformChanged", TopPlatformChanged},
};

}  // namespace

Commands LeaderboardCommands() { return kCommands; }

std::string SidePanelRows(World& world, Platforms platforms) {
  std::string rows;
  int rank = 0;
  for (const Player* player : Ranking(world)) {
    // Whoever is not marked as on a phone counts as on a computer, bots included.
    const Platforms own = player->Number("OnPhone") == 1 ? Platforms::Phones : Platforms::Computers;
    // Skipped before the rank is raised, so a filtered panel is still numbered from 0 without
    // gaps.
    if (platforms != Platforms::All && platforms != own) continue;
    rows += fmt::format("{},{},{}\n", RowStart(*player, rank), player->Selected(ShopCategory::kChat),
                        ToBase64(player->Text("CustomAvatar")));
    // After the row with rank 9 this reaches 10 and stops.
    if (++rank == kSidePanelRows) break;
  }
  return rows;
}

}  // namespace kib::standin
