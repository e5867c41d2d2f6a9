/*
 * Loads the leaderboard in chunks, turns their text into rows and shows them along with the
 * player's own standing. Until a load has finished, `Load` restarts the requests; afterwards it
 * just scrolls back to the top. `LoadChunks` asks for a chunk, waits for `lastChunk` and adds its
 * rows before it asks for the next. The own standing arrives separately through
 * `PersonalStatsReceived`.
 */
#include "menu/boards/full_tops.hpp"

#include <algorithm>

#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "menu/boards/board_screen.hpp"
#include "menu/boards/simple_full_top_item.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/background.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "theme/caption.hpp"
#include "widgets/qx_drop_down.hpp"
#include "widgets/simple_scroll.hpp"

namespace kib {
namespace {

constexpr int kChunkRows = 500;
constexpr int kChunks = 5;
constexpr float kChunkSeconds = 5;
constexpr int kShortestChunk = 5;
constexpr std::size_t kMaxRows = 10'000;
constexpr float kRankColor = 0.02f;
constexpr float kJumpSeconds = 2;

// Counts from 1, so the first column of a line goes unread, and a complete line has at least 9
// fields.
enum Field { kName = 1, kWins, kLosses, kOnline, kAvatar, kPlayerId, kRatio, kCustomAvatar, kFieldCount };

void ReadChunk(std::string_view chunk, SimpleScroll::Items& rows) {
  for (const std::string_view line : SplitViews(chunk, '\n')) {
    if (rows.size() >= kMaxRows) return;
    const auto fields = SplitViews(line, ',');
    if (fields.size() < kFieldCount) continue;
    const auto number = [&fields](Field field) { return TryParseInt(fields[field]).value_or(0); };

    auto row = std::make_shared<SimpleFullTopItem>();
    // The Base64 alphabet has neither commas nor line breaks, so a name can't upset the splitting.
    row->PlayerID = Extensions::FromBase64(fields[kPlayerId]);
    row->Active = number(kOnline) == 1;
    // Taken before the row is added, so ranks start at 0 and a skipped line leaves no gap.
    // `Background` alternates with it: 1, 0, 1.
    row->Rank = static_cast<int>(rows.size());
    row->RankColor = kRankColor;
    row->Avatar = number(kAvatar);
    row->Background = 1 - row->Rank % 2;
    row->Nickname = Extensions::FromBase64(fields[kName]);
    row->CustomAvatar = Extensions::FromBase64(fields[kCustomAvatar]);
    row->Wins = number(kWins);
    // Added as `double`, where the sum of two large counts can't overflow as it could in `int`.
    row->Games = TruncateToInt(static_cast<double>(row->Wins) + number(kLosses));
    row->Ratio = fields[kRatio];
    rows.push_back(std::move(row));
  }
}

}  // namespace

void FullTops::Start() {
  kit::SetCaption(*CaptionText, Tr("FULLTOPS_CAPTION"));
  LogoObject->SetScale(kBoardLogoScale);
}

void FullTops::Step() {
  // Escape closes one layer at a time: an open drop-down first, then a profile, then the board.
  if (!Input::WasPressed(Key::Escape) || QXDropDown::TakesEscape()) return;
  if (auto* profile = Stage::Find<QXPlayerProfile>()) return profile->Close();
  CloseClicked();
}

void FullTops::Load() {
  Background::instance->ShowEndBackground();
  if (Loaded) {
    VokGame::instance->StartConfetti();
    TopScroll->FastForwardToIndex(0);
  } else {
    Connection::Send("LeaderboardPersonalStats");
    RestartRoutine(loading_, LoadChunks());
  }
}

Routine FullTops::LoadChunks() {
  if (const AccountPtr& me = Connection::MyAccount) {
    MyNickName->SetText(me->NickName);
    PaintAvatar(*MyAvatarImg, me->Avatar);
  }
  MyRankTxt->SetText("?");
  LoadingObject->SetActive(true);
  const auto rows = std::make_shared<SimpleScroll::Items>();

  for (int chunk = 0; chunk < kChunks; ++chunk) {
    co_await EndOfFrame();
    // Cleared before the request, so the reply to the previous chunk can't pass for this one's.
    // The requests start at rows 0, 500 and so on up to 2000.
    lastChunk.reset();
    Connection::Send("GetLeaderboardChunk", chunk * kChunkRows, "0");
    const float asked = Time::Now();
    co_await Until([&] { return lastChunk || Time::Now() - asked > kChunkSeconds; });
    // A timeout or a nearly empty reply ends the loading, and the rows read so far are shown.
    if (!lastChunk || Length(*lastChunk) < kShortestChunk) break;
    ReadChunk(*lastChunk, *rows);
  }

  TopScroll->Initialize();
  TopScroll->FillWithData(rows);
  TopScroll->Repaint(true);
  LoadingObject->SetActive(false);
  Loaded = true;
  VokGame::instance->StartConfetti();
}

void FullTops::PersonalStatsReceived(const std::string& position, const std::string& winpercentage,
                                     const std::string& games) {
  MyRankTxt->SetText(position);
  // A position that isn't a number is still shown, but the jump target keeps its old value.
  myposition = TryParseInt(position).value_or(myposition);
  standing_ = {winpercentage, games};
  ShowMyStats();
}

void FullTops::ShowMyStats() {
  if (!standing_) return;
  MyStats->SetText(Translator::Get("COUNTER_WINRATIO", standing_->winPercentage) + ", " +
                   Translator::Get("COUNTER_GAMESPLAYED", standing_->games));
}

void FullTops::MyRankPositionClicked() { TopScroll->SmoothMoveToIndex(myposition, kJumpSeconds, true); }

void FullTops::CloseClicked() { LeaveBoard(GetNode(), *mainMenu); }

}  // namespace kib
