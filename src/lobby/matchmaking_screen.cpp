/*
 * Runs the wait for a quick match, driven frame by frame from Step. The clock and the turning mark
 * are updated there, while the lobby and the bots are looked at about once a second. The players
 * come from Connection::MyLobby, and the slots are redrawn only when its player record differs
 * from the one drawn last. Setting the static about2Start makes Step begin a countdown, and
 * isStarting then keeps the waiting clock and the player count from writing over its texts.
 */
#include "lobby/matchmaking_screen.hpp"

#include <fmt/format.h>

#include "base/random.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr char kBotDelayKey[] = "MMAddBotDelay";
constexpr float kSpinSpeed = 100;

int DrawBotDelay() { return Random::Shared().Int(10, 15); }

}  // namespace

void MatchmakingScreen::Start() {
  StartQueueTime = Moment::Now();
  AddBotTime = StartQueueTime.AddSeconds(Settings().GetInt(kBotDelayKey, DrawBotDelay()));
}

void MatchmakingScreen::OnShown() {
  Reset();
  for (const auto& slot : PlayerBars) slot->DeleteSpinner();
  SoundSystem::PlayMatchmakingMusic();
}

void MatchmakingScreen::OnHidden() { SoundSystem::PlayNextMenuMusic(); }

// Puts the screen back to an empty queue. A countdown stopped here does not reach its last line,
// so isStarting has to be cleared by hand.
void MatchmakingScreen::Reset() {
  startingThread.Stop();
  isStarting = false;
  StartQueueTime = Moment::Now();
  // Two empty records compare equal, so CheckLobby leaves the slots alone until a new one arrives.
  lastCheckedPlayers.reset();
  // The record may still be that of an earlier lobby; its players count only once a poll has read them anew.
  if (Connection::MyLobby) Connection::MyLobby->lastplayers.reset();
  for (const auto& slot : PlayerBars) {
    slot->SetActive(slot->PlayerID < Props::MaxMMPlayers);
    slot->FillInfo(nullptr);
    slot->ToggleSearching(true);
  }
  CenterSeats();
  DescriptionText->SetText(
      fmt::format("{} (0/{})...", Translator::Get("COLLECTING_PLAYERS_TITLE"), Props::MaxMMPlayers));
}

void MatchmakingScreen::CenterSeats() {
  auto& grid = PlayerBars.front()->GetNode().Parent().Get<GridLayout>();
  // Fewer seats than a full row get just as many columns, which leaves no empty places to one
  // side. PlayerBars must not be empty here.
  grid.EditCells().columns = std::min(Props::MaxMMPlayers, CreateLobbyContent::kSlotsPerRow);
}

void MatchmakingScreen::Step() {
  if (!isStarting) {
    const Duration waited = Moment::Now() - StartQueueTime;
    ElapsedTimeText->SetText(fmt::format("{:02}:{:02}", waited.Minutes(), waited.Seconds()));
  }
  Node& mark = SpinningImage->GetNode();
  mark.SetAngle(Repeat(mark.Angle() + kSpinSpeed * Time::Delta(), 360));

  if (Time::Now() > nextCheckTime) {
    nextCheckTime = Time::Now() + 1;
    CheckLobby();
    CheckBotFill();
  }
  // Both statics are put back as they are read, so a request is used once and a special length
  // does not carry over to the next. A new request restarts a running countdown.
  if (std::exchange(about2Start, false)) {
    isStarting = true;
    RestartRoutine(startingThread, Countdown(std::exchange(about2StartSeconds, kUsualCountdown)));
  }
}

void MatchmakingScreen::CheckLobby() {
  const LobbyPtr lobby = Connection::MyLobby;
  if (!lobby || lobby->lastplayers == lastCheckedPlayers) return;
  RefreshSlots(*lobby);
  lastCheckedPlayers = lobby->lastplayers;
}

void MatchmakingScreen::RefreshSlots(const LobbyGameStamp& lobby) {
  const int count = static_cast<int>(lobby.Players.size());
  for (const auto& slot : PlayerBars) {
    const bool seated = slot->PlayerID < Props::MaxMMPlayers;
    // Must be read before SetActive changes the answer. With four seats and two players, slots 0
    // and 1 show players, 2 and 3 search, and later ones are hidden.
    const bool appears = seated && !slot->IsActive();
    slot->SetActive(seated);
    if (seated && slot->PlayerID < count) {
      slot->ToggleSearching(false);
      slot->FillInfo(lobby.Players[slot->PlayerID]);
    } else if (!slot->IsSearching || appears) {
      slot->FillInfo(nullptr);
      slot->ToggleSearching(true);
    }
  }
  CenterSeats();
  if (isStarting) return;
  // Spaced as the game has always written it: "(2/ 4)...".
  DescriptionText->SetText(
      fmt::format("{} ({}/ {})...", Translator::Get("COLLECTING_PLAYERS_TITLE"), count, Props::MaxMMPlayers));
}

void MatchmakingScreen::CheckBotFill() {
  if (Moment::Now() <= AddBotTime) return;
  Connection::Send("AddBot", "1");
  const int increase = DrawBotDelay();
  // With nothing stored and a draw of 12, the next wait is 24 seconds; a draw of 10 after that
  // makes it 34. Start reads the stored value too, so the growth carries over.
  const int delay = Settings().GetInt(kBotDelayKey, increase) + increase;
  Settings().SetInt(kBotDelayKey, delay);
  AddBotTime = Moment::Now().AddSeconds(delay);
}

Routine MatchmakingScreen::Countdown(int seconds) {
  // Zero is shown for a second as well, so 5 gives six steps, from 00:05 to 00:00.
  for (int left = seconds; left >= 0; --left) {
    ElapsedTimeText->SetText(fmt::format("<color=orange>{:02}:{:02}</color>", left / 60, left % 60));
    DescriptionText->SetText(Translator::Get("MM_ABOUT_TO_START") + "...");
    co_await Seconds(1);
  }
  isStarting = false;
}

}  // namespace kib
