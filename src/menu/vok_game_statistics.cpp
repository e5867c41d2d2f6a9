#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/label.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "social/chat/chat_line.hpp"

namespace kib {
namespace {

constexpr int kDailyBonus = 3;

/// The server writes its statistics with these labels, each after its figure in bold; a figure of one takes the
/// label's own word for one.
constexpr struct {
  std::string_view label, key, keyForOne;
} kStatisticsLabels[] = {
    {"HOURS SPENT", "STATS_HOURS_SPENT", "STATS_HOURS_SPENT_ONE"},
    {"ROUNDS PLAYED", "STATS_ROUNDS", "STATS_ROUNDS_ONE"},
    {"GAMES FINISHED", "STATS_MATCHES", "STATS_MATCHES_ONE"},
    {"POINTS EARNED", "STATS_POINTS", "STATS_POINTS_ONE"},
    {"PLAYERS PLAYED", "STATS_PLAYERS", "STATS_PLAYERS_ONE"},
    {"GAMES CREATED", "STATS_GAMES", "STATS_GAMES_ONE"},
};

constexpr std::string_view kFigureOne = "<b>1</b> ";

/// The fields of a side panel row that are used; the last is optional.
enum RowField { kNickname = 1, kWins = 2, kOnline = 4, kAvatar = 5, kPlayerId = 6, kStyle = 8, kCustomAvatar = 9 };

/// Nothing for a row that is cut short or has no style number.
Action ReadSidePanelRow(const Ref<TopMenu>& panel, std::string_view line) {
  std::vector<std::string> fields = Split(line, ',');
  fields.resize(kCustomAvatar + 1);
  const std::optional<int> styleIndex = TryParseInt(fields[kStyle]);
  if (!styleIndex) return {};

  return [=] {
    const auto number = [&](RowField field) { return TryParseInt(fields[field]).value_or(0); };
    const auto text = [&](RowField field) { return Extensions::FromBase64(fields[field]); };
    const ChatBarStyle& style = Props::GetChatBarStyle(*styleIndex);
    panel->AddTopItem(number(kAvatar), text(kNickname), number(kWins), number(kOnline), text(kPlayerId),
                      style.BackgroundColor, style.NickForeground, style.MessageForeground,
                      UsableAvatarAddress(text(kCustomAvatar)));
  };
}

}  // namespace

void VokGame::OnGetChatAndStats(RJMMessage& message) {
  ExceptionReporter::Info("Getting chat and stats variables");
  const std::string history = message.GetAnotherString();
  const std::string sidePanelRows = message.GetAnotherString();
  const std::string statistics = message.GetAnotherString();
  const int coinsAfterBonus = message.GetAnotherInt();

  ExceptionReporter::Info("Drawing chat and stats variables");
  ExceptionReporter::Info("Drawing main menu stats");
  ShowStatistics(statistics);
  if (StatsLoaded) return;

  QueueChatHistory(history);
  if (Settings().GetInt("TopToFriends") == 1) {
    ExceptionReporter::Info("Showing friends is true");
    topMenu->actions.emplace_back(Bind(*topMenu, &TopMenu::ToggleFriendMode, true));
  } else {
    ExceptionReporter::Info("Showing friends is false");
    QueueSidePanelRows(sidePanelRows);
  }
  StatsLoaded = true;
  FollowInvitation();

  if (coinsAfterBonus < 1) return;
  ExceptionReporter::Info("Daily coins has a value");
  mainBar->ShowDailyBonus(kDailyBonus, coinsAfterBonus);
  StoreCoins(coinsAfterBonus);
}

void VokGame::FollowInvitation() {
  if (!AutojoinExpired) {
    ExceptionReporter::Info("Checking autojoin");
    AutojoinCheck();
    AutojoinExpired = true;
  } else if (!DirectJoin.empty()) {
    ExceptionReporter::Info("Doing direct join");
    JoinDirectlyDelayed(std::exchange(DirectJoin, {}));
  }
}

void VokGame::QueueSidePanelRows(std::string_view rows) {
  for (const std::string_view line : SplitViews(rows, '\n')) {
    if (Action addRow = ReadSidePanelRow(topMenu, line)) topMenu->actions.push_back(std::move(addRow));
  }
  topMenu->actions.emplace_back([panel = topMenu] {
    panel->ResizeContent();
    panel->ToggleLoading(false);
  });
}

void VokGame::OnGetGlobalStats(RJMMessage& message) {
  ExceptionReporter::Info("Getting all global stats");
  ExceptionReporter::Info("Drawing stats");
  ShowStatistics(message.GetAnotherString());
}

void VokGame::ShowStatistics(const std::string& statistics) {
  std::string text = statistics;
  for (const auto& [label, key, keyForOne] : kStatisticsLabels) {
    const std::string one(kFigureOne);
    text = Replace(text, one + std::string(label), one + Translator::Get(keyForOne));
    text = Replace(text, label, Translator::Get(key));
  }
  mainMenu->StatsText->SetText(text);
}

void VokGame::OnTopPlatformChanged(RJMMessage& message) {
  ExceptionReporter::Info("Vars saved");
  const std::string rows = message.GetAnotherString();
  for (const std::string& line : Split(rows, '\n')) {
    if (Contains(line, ",")) ExceptionReporter::Info("Line: " + line);
  }
  QueueSidePanelRows(rows);
}

void VokGame::OnGetLeaderboardChunk(RJMMessage& message) {
  ExceptionReporter::Info("Vars saved");
  mainMenu->FullTop->Get<FullTops>().LeaderboardChunkReceived(message.GetAnotherString());
}

void VokGame::OnLeaderboardPersonalStats(RJMMessage& message) {
  const std::string position = message.GetAnotherString();
  const std::string winPercentage = message.GetAnotherString();
  const std::string games = message.GetAnotherString();
  ExceptionReporter::Info("Vars saved saved");
  mainMenu->FullTop->Get<FullTops>().PersonalStatsReceived(position, winPercentage, games);
}

}  // namespace kib
