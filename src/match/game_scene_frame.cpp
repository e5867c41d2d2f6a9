/*
 * Drives the scene frame by frame. Step handles the shine and the mouse shortcuts, then passes at
 * most one queued message to ParseMessage, and after that looks at the chat, Escape and reaction
 * keys. HandleEscape closes one thing per press and falls back to the pause menu when nothing is
 * open. Single-character shortcuts go through ShortcutPressed, which ignores them while the player
 * is typing.
 */
#include <cmath>

#include "base/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "net/exception_reporter.hpp"
#include "services/extensions.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "social/gotafriend_message.hpp"
#include "social/qx_friend_list.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/overlays/in_game_reactions_dialog.hpp"
#include "table/overlays/whos_watching_dialog.hpp"
#include "widgets/qx_button.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr std::string_view kReactionKeys = "1234567890";
constexpr double kReactionSpacing = 0.3;
constexpr float kPitchRelaxation = 1.2f;
constexpr float kGlowPulsesPerSecond = 0.7f;

// Counts two bytes per character and drops the remainder: 1024 characters make 2 KB, 511 make 0.
std::int64_t Kilobytes(std::int64_t characters) { return characters * 2 / 1024; }

/// A key that is typed into a field is no shortcut.
bool ShortcutPressed(char key) { return !Input::IsTyping() && Input::WasPressed(static_cast<Key>(key)); }

}  // namespace

void GameScene::Step() {
  if (ShortcutPressed(' ')) LogDiagnostics();
  SweepShine();
  HandleShortcuts();
  HandleNextMessage();
  // Escape is the only way out of a box without a button, and that box takes it.
  if (ShortcutPressed('T') && !CustomChat->isOpen) {
    CustomChat->Show();
  } else if (Input::WasPressed(Key::Escape) && !QXDropDown::TakesEscape() && !MessageBox::FrontOffersNoButton() &&
             !HandleEscape()) {
    // False from HandleEscape ends the frame here; reaction keys, pitch and glow wait for the next
    // one.
    return;
  }
  HandleReactionKeys();
  SelectCardPitch = Approach(SelectCardPitch, 1, kPitchRelaxation);
  UpdateActualPlayerGlowing();
}

void GameScene::LogDiagnostics() {
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    Log::Debug("Session {}, Uncover Rounds: {}, Covered: {}", seat->Nickname, seat->UncoveredRounds,
               seat->CoverCards());
  }
  const std::int64_t sent = Kilobytes(Connection::NetworkUsage_Sent);
  const std::int64_t received = Kilobytes(Connection::NetworkUsage_Received);
  Log::Debug("Sent: {} KB (+{} KB), Received: {} KB (+{} KB)", sent, sent - lastKbSent, received,
             received - lastKbReceived);
  // Kept for the next call: 40 KB now and 55 KB then is logged as "55 KB (+15 KB)".
  lastKbSent = sent;
  lastKbReceived = received;
}

// A sweep runs while the value is below 1 and is started by setting it back. Pictures destroyed
// meanwhile are dropped before the loop uses them. The last step may overshoot, say to 1.01, so
// the value is clamped and the shine ends at exactly 1.
void GameScene::SweepShine() {
  if (CardShineValue >= 1) return;
  CardShineValue += Time::Delta();
  std::erase_if(shining_, [](const Ref<Picture>& image) { return !image; });
  for (const Ref<Picture>& image : shining_) image->SetShine(Clamp01(CardShineValue));
}

void GameScene::HandleShortcuts() {
  if (Input::WasPressed(PointerButton::Middle)) {
    // FakeClick is for the button; the command itself goes out through the handler called next.
    VokButton->FakeClick();
    VokClicked(false);
  }
  if (Input::WasPressed(PointerButton::Secondary) && SkipTurnButton->IsEnabled()) {
    SkipTurnButton->FakeClick();
    DontWannaClicked(false);
  }
  if (IsWatching && ShortcutPressed('X')) StartWatching();
}

// While input is blocked the messages stay queued in their order.
void GameScene::HandleNextMessage() {
  if (forMain.empty() || IsInputBlocked()) return;
  RJMMessage message = std::move(forMain.front());
  // Off the queue before it is parsed, so a message whose handler fails is not tried again in the
  // next frame.
  forMain.pop_front();
  ExceptionReporter::Report();
  ParseMessage(message);
}

// The order of the checks decides what closes first. A watchers dialog that is already closing is
// passed over, so a second press reaches the next thing.
bool GameScene::HandleEscape() {
  if (WhosWatchingDialog->IsActive() && !WhosWatchingDialog->isClosing) {
    WhosWatchingDialog->Close();
    return false;
  }
  if (auto* friends = Stage::Find<QXFriendList>()) {
    friends->Close();
    return true;
  }
  if (GotafriendMessage::instance) {
    GotafriendMessage::instance->NoClicked();
    return true;
  }
  if (auto* options = Stage::Find<SoundSettingsWindow>()) {
    options->Close();
    return true;
  }
  if (CustomChat->IsActive() && CustomChat->isOpen) {
    CustomChat->Hide();
    return true;
  }
  if (auto* console = Stage::Find<GameConsoleWindow>()) {
    console->CloseClicked();
    return true;
  }
  if (auto* menu = Stage::Find<ESCMenu>(); menu && (IsActing() || IsLeaving)) {
    menu->Hide();
    return true;
  }
  OpenPauseMenu();
  return true;
}

void GameScene::OpenPauseMenu() {
  // Once the player is leaving, Escape opens neither menu nor console.
  if (IsLeaving) return;
  if (IsActing()) {
    Connection::ShowEscapeMenu();
  } else {
    OpenGameConsole();
  }
}

void GameScene::ToggleReactionDialog() {
  const Ref<Node> dialog = ChatReactionDialog;
  if (dialog->IsActive()) {
    // Switched off only when the animation is done, or the closing would not be seen. The callback
    // holds its own reference to the dialog.
    Extensions::HideAnimated(*dialog, InGameReactionsDialog::kSpeed, [dialog] { dialog->SetActive(false); });
  } else {
    Extensions::ShowUpAnimated(*dialog, InGameReactionsDialog::kSpeed);
  }
}

void GameScene::HandleReactionKeys() {
  const auto key = std::ranges::find_if(kReactionKeys, ShortcutPressed);
  // The index in kReactionKeys is the reaction: '1' sends 0 and '0' sends 9.
  if (key != kReactionKeys.end()) TriggerMyReaction(static_cast<int>(key - kReactionKeys.begin()));
}

void GameScene::TriggerMyReaction(int reaction) {
  const Ref<QXPlayerBar> bar = BarAt(Connection::MySessionSlot);
  // Sends nothing when the player's slot has no bar, or when the last reaction is less than 0.3
  // seconds old.
  if (bar && (Moment::Now() - bar->LastReactionTime).TotalSeconds() >= kReactionSpacing) {
    Connection::Send("BarReaction", reaction);
  }
}

void GameScene::UpdateActualPlayerGlowing() {
  if (!ActualPlayerGlowing->IsRunning()) return;
  // Swings between 0.5 and 1: phase 0 gives 0.5, phase 0.5 gives 1. One pulse takes about 1.4
  // seconds.
  ActualPlayerGlowing->SetAlpha(1 - std::abs(Repeat(Time::Now() * kGlowPulsesPerSecond, 1) - 0.5f));
}

}  // namespace kib
