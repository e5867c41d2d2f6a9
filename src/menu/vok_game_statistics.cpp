/*
 * Shows the statistics in the player's language and fills the side panel and the leaderboard
 * views. Side panel rows aren't drawn on arrival: they are parsed into actions and queued on
 * topMenu, followed by an action that resizes the panel and ends its loading state. The first chat
 * and statistics answer also queues the chat history, follows an invitation and handles the daily
 * bonus; later ones just refresh the statistics, which StatsLoaded controls.
 */
#include <cctype>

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

/// The server writes its statistics with these labels.
constexpr std::pair<std::string_view, std::string_view> kStatisticsLabels[] = {
    {"HOURS SPENT", "STATS_HOURS_SPENT"}, {"ROUNDS PLAYED", "STATS_ROUNDS"},   {"GAMES FINISHED", "STATS_MATCHES"},
    {"POINTS EARNED", "STATS_POINTS"},    {"PLAYERS PLAYED", "STATS_PLAYERS"}, {"GAMES CREATED", "STATS_GAMES"},
};

/// The fields of a side panel row that are used; the last is optional.
enum RowField { kNickname = 1, kWins = 2, kOnline = 4, kAvatar = 5, kPlayerId = 6, kStyle = 8, kCustomAvatar = 9 };

/// Nothing for a row that is cut short or has no style number.
Action ReadSidePanelRow(const Ref<TopMenu>& panel, std::string_view line) {
  std::vector<std::string> fields = Split(line, ',');
  // Makes ten fields of any row. A row of nine gets an empty custom avatar and is kept; one of
  // eight gets an empty style too, which isn't a number, so the row is dropped.
  fields.resize(kCustomAvatar + 1);
  const std::optional<int> styleIndex = TryParseInt(fields[kStyle]);
  if (!styleIndex) return {};

  // Runs later, when the text behind `line` may be gone. It therefore copies the split fields, the
  // panel and the style, and must not use `line` itself.
  return [=] {
    // A bad number in these fields becomes 0 and the row stays, unlike a bad style, which drops
    // it.
    const auto number = [&](RowField field) { return TryParseInt(fields[field]).value_or(0); };
    const auto text = [&](RowField field) { return Extensions::FromBase64(fields[field]); };
    const ChatBarStyle& style = Props::GetChatBarStyle(*styleIndex);
    panel->AddTopItem(number(kAvatar), text(kNickname), number(kWins), number(kOnline), text(kPlayerId),
                      style.BackgroundColor, style.NickForeground, style.MessageForeground,
                      UsableAvatarAddress(text(kCustomAvatar)));
  };
}

/// Whether the count written just before `at` (perhaps in bold, then a space) is the whole number one, as 1 and 01
/// are, and not 11, 2,001, 1.0 or 2.1.
bool CountBeforeIsOne(std::string_view text, std::size_t at) {
  // For "<b>01</b> ROUNDS PLAYED" the space, the closing tag, the 1 and the 0 are taken off in
  // turn. What remains ends in ">", so the count is one. For "101" the rest after the same steps
  // is "1", a digit, so it is not.
  std::string_view before = text.substr(0, at);
  while (before.ends_with(' ')) before.remove_suffix(1);
  if (before.ends_with("</b>")) before.remove_suffix(4);
  if (!before.ends_with('1')) return false;
  before.remove_suffix(1);
  while (before.ends_with('0')) before.remove_suffix(1);
  if (before.empty()) return true;
  const char previous = before.back();
  // The cast is needed because isdigit is undefined for negative values, which the bytes of
  // non-ASCII text can be where char is signed.
  return std::isdigit(static_cast<unsigned char>(previous)) == 0 && previous != ',' && previous != '.';
}

/// Puts the translation in place of every `label`, in its singular form after a count of one.
std::string TranslateStatisticsLabel(std::string_view text, std::string_view label, std::string_view key) {
  const std::string many = Translator::Get(key);
  const std::string one = Translator::Get(std::string(key) + "_ONE");
  std::string translated;
  std::size_t from = 0;
  // Searches the original text and goes on behind each label found, so a translation that contains
  // the label isn't replaced again and can't keep the loop running.
  for (std::size_t at = text.find(label); at != std::string_view::npos; at = text.find(label, from)) {
    translated.append(text.substr(from, at - from));
    translated.append(CountBeforeIsOne(text, at) ? one : many);
    from = at + label.size();
  }
  // Adds what follows the last label; without any label this is the whole text, unchanged.
  translated.append(text.substr(from));
  return translated;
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
  // The statistics above are redrawn for every answer. Without this stop, a repeated answer would
  // queue the history and the rows a second time.
  if (StatsLoaded) return;

  QueueChatHistory(history);
  if (Settings().GetInt("TopToFriends") == 1) {
    ExceptionReporter::Info("Showing friends is true");
    // In friend mode the rows from the message are not used; the switch is queued on the panel
    // instead.
    topMenu->actions.emplace_back(Bind(*topMenu, &TopMenu::ToggleFriendMode, true));
  } else {
    ExceptionReporter::Info("Showing friends is false");
    QueueSidePanelRows(sidePanelRows);
  }
  StatsLoaded = true;
  FollowInvitation();

  // Less than 1 means there is no bonus to show.
  if (coinsAfterBonus < 1) return;
  ExceptionReporter::Info("Daily coins has a value");
  mainBar->ShowDailyBonus(kDailyBonus, coinsAfterBonus);
  // The value is already the new total: for 53, the bar gets a bonus of 3 and a total of 53, and
  // 53 is stored, not 56.
  StoreCoins(coinsAfterBonus);
}

// The first call runs the autojoin check and marks it as used up. Later calls follow DirectJoin if
// it is set.
void VokGame::FollowInvitation() {
  if (!AutojoinExpired) {
    ExceptionReporter::Info("Checking autojoin");
    AutojoinCheck();
    AutojoinExpired = true;
  } else if (!DirectJoin.empty()) {
    ExceptionReporter::Info("Doing direct join");
    // Empties DirectJoin while taking its value, so the same code isn't followed twice.
    JoinDirectlyDelayed(std::exchange(DirectJoin, {}));
  }
}

void VokGame::QueueSidePanelRows(std::string_view rows) {
  for (const std::string_view line : SplitViews(rows, '\n')) {
    // Rows that can't be read give an empty action, which must not get into the queue.
    if (Action addRow = ReadSidePanelRow(topMenu, line)) topMenu->actions.push_back(std::move(addRow));
  }
  // Queued after the rows, so the size is worked out with them in place. It is added even if there
  // are no rows, otherwise the panel would stay in its loading state. The panel is copied because
  // the action outlives this call.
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
  // Each pass works on the result of the one before, so the order of the table matters if a
  // translation contains another label.
  for (const auto& [label, key] : kStatisticsLabels) text = TranslateStatisticsLabel(text, label, key);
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
  // The chunk is passed on as it came; FullTops does the reading.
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
