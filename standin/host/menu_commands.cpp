#include "base/log.hpp"
#include "base/text.hpp"
#include "standin/accounts/progress.hpp"
#include "standin/host/request.hpp"
#include "standin/host/statistics.hpp"
#include "standin/host/world.hpp"
#include "standin/social/leaderboard.hpp"

namespace kib::standin {
namespace {

constexpr int kLongestScreenName = 32;
constexpr int kLongestReport = 8000;

void GetChatAndStats(Request& request) {
  World& world = request.world;
  Player& player = request.player;
  // The client shows a bonus only with its first reply.
  const bool first = !std::exchange(player.visit->sawMenu, true);
  const bool bonus = first && CollectDailyBonus(player);
  request.Reply(world.chat.History(), SidePanelRows(world), StatisticsText(world), bonus ? player.Coins() : 0);
  player.Store("LastShowedXP", player.Account().XP());
  if (first && player.tournament) player.tournament->Open(player);
}

void GetGlobalStats(Request& request) { request.Reply(StatisticsText(request.world)); }

void ScreenChanged(Request& request) {
  request.player.callFromResults.clear();
  // It goes into the comma-separated presence text as it is.
  request.player.visit->screen = Replace(Substring(request.Text(), 0, kLongestScreenName), ",", "");
}

void FinishedTut(Request& request) { request.player.Store("Tut", 1); }

/// On one line, escaped, so that a report cannot pass for lines of the log; a long one only by its end.
void ExceptionReport(Request& request) {
  const std::string report = request.Text();
  const int cut = std::max(0, Length(report) - kLongestReport);
  Log::Warning("The client of player {} reports{}: {:?}", request.player.Id(), cut > 0 ? " (the end of it)" : "",
               Substring(report, cut));
}

void ExternalDownloaderResults(Request& request) {
  Log::Debug("Player {} {} the shop's media", request.player.Id(), request.Flag() ? "fetched" : "could not fetch");
}

constexpr Command kCommands[] = {
    {"GetChatAndStats", GetChatAndStats}, {"GetGlobalStats", GetGlobalStats},
    {"ScreenChanged", ScreenChanged},     {"FinishedTut", FinishedTut},
    {"ExceptionReport", ExceptionReport}, {"ExternalDownloaderResults", ExternalDownloaderResults},
};

}  // namespace

Commands MenuCommands() { return kCommands; }

}  // namespace kib::standin
