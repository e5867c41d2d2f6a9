/*
 * Turns the server's messages into changes on the results screen. ParseMessage finds the handler
 * by command name, and the handler takes the fields in the order they were sent, so a read or skip
 * too many shifts what follows. Some handlers start the countdown or change the scene, while
 * others find a player's bar in SummaryBars by id and update it. After a lost connection, the
 * lobby, seats and result are restored from a single message.
 */
#include "base/random.hpp"
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "match/match_exit.hpp"
#include "match/relogin.hpp"
#include "match/results/end_player_bar.hpp"
#include "match/results/winners_scene.hpp"
#include "menu/queue_refusals.hpp"
#include "menu/vok_game.hpp"
#include "net/command_table.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/bars/qx_player_bar.hpp"

namespace kib {
namespace {

constexpr float kLongCountdown = 15;
constexpr float kShortCountdown = 7;

void Skip(RJMMessage& message, int lines) {
  while (lines-- > 0) message.GetAnotherString();
}

}  // namespace

void WinnersScene::ParseMessage(RJMMessage& message) {
  // Built on the first message and shared afterwards. A new command needs an entry here and a
  // member function with the same signature.
  static const CommandTable<WinnersScene> kHandlers{
      {"StartSoon", &WinnersScene::OnStartSoon},
      {"BackToGame", &WinnersScene::OnBackToGame},
      {"BackToLobby", &WinnersScene::OnBackToLobby},
      {"BackToLobbyMM", &WinnersScene::OnBackToLobbyMM},
      {"LeaveRequest", &WinnersScene::OnLeaveRequest},
      {"JoinQueue", &WinnersScene::OnJoinQueue},
      {"PlayerLeft", &WinnersScene::OnPlayerLeft},
      {"PlayerRejoined", &WinnersScene::OnPlayerRejoined},
      {"LikeSent", &WinnersScene::OnLikeSent},
      {"GameChat", &WinnersScene::OnGameChat},
      {"RestoreGameConnection", &WinnersScene::OnRestoreGameConnection},
      {"Login", &WinnersScene::OnLogin},
  };
  kHandlers.Dispatch(*this, message);
}

void WinnersScene::OnStartSoon(RJMMessage& message) {
  // Must be set before StartTicking, since the seconds shown are the fill times this length: a
  // full bar reads 15 or 7.
  TickingSpeed = message.GetAnotherBool() ? kLongCountdown : kShortCountdown;
  StartTicking();
}

void WinnersScene::OnBackToGame(RJMMessage&) {
  FadeOutMusic();
  Courtains::ChangeSceneInTurn(SceneIndex::kMatch);
}

void WinnersScene::OnBackToLobby(RJMMessage&) {
  FadeOutMusic();
  // Set before the change of scene, so that it is in place when the menu starts.
  VokGame::BackToLobby = true;
  Courtains::ChangeSceneInTurn(SceneIndex::kMenu);
}

// Does not move at once: the scene stays for ForcedLeave's delay, and IsLeaving makes CloseClicked
// do nothing meanwhile.
void WinnersScene::OnBackToLobbyMM(RJMMessage&) {
  IsLeaving = true;
  StartRoutine(ForcedLeave());
}

void WinnersScene::OnLeaveRequest(RJMMessage&) { MatchExit::LeaveRoom(); }

void WinnersScene::OnJoinQueue(RJMMessage& message) {
  const bool accepted = message.GetAnotherBool();
  const std::string reason = message.GetAnotherString();
  const std::string confirm = Translator::Get("BTN_WHATEVER");
  // A refusal changes no state, so a watcher goes on watching and can ask again.
  if (!accepted) {
    MessageBox::Show(Translator::Get("TITLE_ERROR"),
                     Translator::Get("CANT_QUEUE_MESSAGE", ExplainReason(reason, kQueueRefusals)), confirm);
    return;
  }
  // From here on the client counts as a player: Leave sends "LeaveGame" rather than
  // "LeaveGameWatch", and CloseClicked goes by the finished match alone.
  GameScene::WatchingInitialized = false;
  GameScene::IsWatching = false;
  JoinAsPlayerButton->SetActive(false);
  MessageBox::Show(Translator::Get("BTN_JOINQUEUE"), Translator::Get("IN_QUEUE_FOR_GAME", ""), confirm);
}

void WinnersScene::OnPlayerLeft(RJMMessage& message) {
  // The player's id is the third field here, but the second in PlayerLeft's counterpart below. An
  // id without a bar, as before the summary is built, is ignored.
  Skip(message, 2);
  if (const auto bar = SummaryBars.GetOr(message.GetAnotherString())) bar->ToggleDisconnected(true);
}

void WinnersScene::OnPlayerRejoined(RJMMessage& message) {
  Skip(message, 1);
  if (const auto bar = SummaryBars.GetOr(message.GetAnotherString())) bar->ToggleDisconnected(false);
}

void WinnersScene::OnLikeSent(RJMMessage& message) {
  const std::string sender = message.GetAnotherString();
  const std::string receiver = message.GetAnotherString();
  const int likes = message.GetAnotherInt();
  if (const auto bar = SummaryBars.GetOr(receiver)) bar->OpenLikeBubble(likes);
  // The bubble opens for everybody; only the client that sent the like goes on to lock its bars,
  // so one like uses up the player's choice.
  if (!Connection::MyAccount || sender != Connection::MyAccount->PlayerID) return;
  for (const auto& bar : SummaryBars.Values()) bar->LockLikes();
}

void WinnersScene::OnGameChat(RJMMessage& message) {
  const SeatPtr seat = GameScene::SeatAt(message.GetAnotherInt());
  const std::string line = message.GetAnotherString();
  Skip(message, 1);
  // The checks come before the sound, so a line that is not shown is not heard either.
  if (GameScene::IsSilenced(message.GetAnotherInt()) || !seat || seat->Disconnected) return;
  const auto bar = SummaryBars.GetOr(seat->PlayerID);
  if (!bar || bar->IsDisconnected()) return;
  SoundSystem::PlayOneShot(Random::Shared().Pick(ChatSounds));
  bar->ShowMessage(line);
}

void WinnersScene::OnRestoreGameConnection(RJMMessage& message) {
  for (QXPlayerBar* bar : Stage::FindAll<QXPlayerBar>()) bar->GetNode().Destroy();
  // Anything but 1 reloads the results scene and leaves the remaining fields unread.
  if (message.GetAnotherInt() != 1) return Courtains::ForceChangeScene(SceneIndex::kResults);

  const std::string lobby = message.GetAnotherString();
  const std::string seats = message.GetAnotherString();
  // The start card, whose turn it is, and the time left.
  Skip(message, 3);
  const std::string result = message.GetAnotherString();
  // A result that begins with "-1" leaves the present MyWinSession in place.
  if (!result.starts_with("-1")) Connection::MyWinSession.Deserialize(result);
  GameScene::ApplyLobby(lobby);
  GameScene::ApplySeatList(seats);
  // Read after ApplyLobby, so it is the restored lobby's state. "Playing" and "ReserveSlots" lead
  // to the table; in another state the results stay on screen.
  const std::string& state = Connection::MyLobby->State;
  if (state == "Playing" || state == "ReserveSlots") OnBackToGame(message);
}

void WinnersScene::OnLogin(RJMMessage& message) { AcceptRelogin(message); }

}  // namespace kib
