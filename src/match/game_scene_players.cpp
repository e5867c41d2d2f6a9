/*
 * Handles what the host reports about people: chat, reactions, players leaving and returning,
 * kicks, watchers and profiles. Arguments are read by position, each GetAnother call taking the
 * next one, so a call whose result is dropped still skips a field and must stay. Seats and bars
 * are looked up by slot and may be missing. A kick shows a box first and leaves the match once it
 * is confirmed, while OnLeaveRequest leaves at once.
 */
#include "base/log.hpp"
#include "base/random.hpp"
#include "match/game_scene.hpp"
#include "match/match_exit.hpp"
#include "match/relogin.hpp"
#include "net/exception_reporter.hpp"
#include "platform/json.hpp"
#include "services/player_text.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_player_profile.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/overlays/whos_watching_dialog.hpp"
#include "table/qx_card_pile.hpp"

namespace kib {
namespace {

// Adds the action to the box's single button, so nothing happens until the player confirms.
void ShowKickBox(std::string_view reasonKey, Action onConfirm) {
  MessageBox::Show(Translator::Get("TITLE_KICKED"), Translator::Get(reasonKey), Translator::Get("TITLE_OKAY"))
      .YesButton->OnClick.Add(std::move(onConfirm));
}

}  // namespace

void GameScene::OnGameChat(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  const std::string line = message.GetAnotherString();
  // Skips the third field; the number tested for silence is the fourth. OnCustomChat has no such
  // field and reads its number third.
  message.GetAnotherString();
  if (IsSilenced(message.GetAnotherInt()) || !seat) return;
  if (seat->Bar) seat->Bar->Chat(line);
  SoundSystem::PlayOneShot(Random::Shared().Pick(ChatSounds));
  // Runs even when the seat has no bar to show the line on.
  OnPlayerChatMessage(seat, line);
}

void GameScene::OnCustomChat(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  const std::string line = message.GetAnotherString();
  if (IsSilenced(message.GetAnotherInt()) || !seat) return;
  InGameChatWindow->CreateRow(seat->Nickname, line);
  SoundSystem::PlayOneShot(Random::Shared().Pick(ChatSounds));
}

void GameScene::OnReaction(RJMMessage& message) {
  const int slot = message.GetAnotherInt();
  const int reaction = message.GetAnotherInt();
  if (const auto bar = BarAt(slot)) bar->ShowReaction(reaction);
}

void GameScene::OnPlayerLeft(RJMMessage& message) {
  // The slot is the second field, so the first has to be taken out before it.
  message.GetAnotherString();
  const int slot = message.GetAnotherInt();
  ExceptionReporter::Info("PlayerLeft");
  // Only marks the bar. The seat and its cards stay, so OnPlayerRejoined merely has to clear the
  // mark.
  if (const auto bar = BarAt(slot)) return bar->ToggleDisconnected(true);
  Log::Debug("Wasnt found lol");
}

void GameScene::OnPlayerRejoined(RJMMessage& message) {
  ExceptionReporter::Info("PlayerRejoined");
  if (const auto bar = BarAt(message.GetAnotherInt())) bar->ToggleDisconnected(false);
}

void GameScene::OnMasterChanged(RJMMessage& message) {
  const std::string playerId = message.GetAnotherString();
  const std::string nickname = message.GetAnotherString();
  InGameChatWindow->CreateNotice(Translator::Get("GMINFO_MASTERCHANGED_MESSAGE", NameAsTyped(nickname)));
  // Without a lobby the notice still appears, but there is nowhere to store the new master.
  if (Connection::MyLobby) Connection::MyLobby->MasterPlayerID = playerId;
}

void GameScene::OnRenamePlayer(RJMMessage& message) {
  const SeatPtr seat = SeatAt(message.GetAnotherInt());
  if (!seat) return;
  seat->Nickname = message.GetAnotherString();
  if (seat->Bar) seat->Bar->RefreshName();
}

void GameScene::OnJoinRoom(RJMMessage& message) {
  // Anything but "1" in the first field ends here and leaves the lobby untouched. The lobby data
  // is the third field.
  if (message.GetAnotherString() != "1") return;
  message.GetAnotherString();
  ApplyLobby(message.GetAnotherString());
}

void GameScene::OnGotKicked(RJMMessage&) {
  GotKicked = true;
  ShowKickBox("KICKED_BY_LEADER", Bind(*this, &GameScene::StartLeaving));
}

void GameScene::OnAFKKicked(RJMMessage&) {
  GotKicked = true;
  // Unlike a kick by the leader, this one also blocks reconnecting, and confirming it returns
  // straight to the menu instead of going through StartLeaving.
  Connection::BlockReconnecting = true;
  ShowKickBox("AFK_YOU_GOT_KICKED", MatchExit::ReturnToMenu);
}

void GameScene::OnLeaveRequest(RJMMessage&) { MatchExit::ReturnToMenu(); }

void GameScene::OnSpecatorsUpdate(RJMMessage& message) { CardPileObject->UpdateStatusPanel(message.GetAnotherInt()); }

void GameScene::OnGetWatchers(RJMMessage& message) {
  const std::string text = message.GetAnotherString();
  // A bare "0" stands in place of the list and must not reach the JSON reader.
  if (text == "0") return;
  const Json::List watchers = Json::ReadList(text);
  WhosWatchingDialog->SetActive(true);
  // Filled before it is shown, so the dialog does not open with an earlier list.
  WhosWatchingDialog->FillPlayers(watchers);
  WhosWatchingDialog->Show();
}

void GameScene::OnShowSimpleProfile(RJMMessage& message) {
  // Set back a full day, so a wait of less than a day since the last request counts as over.
  Connection::LastSimpleProfileRequestTime = Moment::Now().AddDays(-1);
  // Read in a statement of its own: the account comes before the friend flag, and C++ does not fix
  // the order in which the arguments of one call are evaluated.
  const auto account = std::make_shared<VokAccount>(message.GetAnotherString());
  ShowQXProfile(account, message.GetAnotherBool());
}

void GameScene::ShowQXProfile(const AccountPtr& account, bool myFriend) {
  ExceptionReporter::Info("ShowQXProfile");
  QXPlayerProfile::Open(*account, myFriend);
}

void GameScene::OnLogin(RJMMessage& message) { AcceptRelogin(message); }

}  // namespace kib
