/*
 * Leads from the gathering of players to a running round, and brings back a player whose
 * connection was lost. OnPreparedAndStarted and RestoreGame unpack the seats, lobby and
 * TurnProgress, clear the table and pass on to StartRoundRemotely, the first for a fresh deal, the
 * second for a table restored as it stands. The state has to be applied before that call, because
 * the set-up routine reads it from the shared session. The waiting panel and the seat chooser may
 * each be absent, so they are checked before use.
 */
#include <algorithm>

#include "base/log.hpp"
#include "match/game_scene.hpp"
#include "match/match_exit.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "match/seating/waiting_for_players_panel.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/qx_card_pile.hpp"

namespace kib {

void GameScene::OnChooseSpotStart(RJMMessage& message) {
  // The sum over several messages cannot pass kMaxSeats: with two seats still to offer, a message
  // for five creates two. A negative number counts as zero.
  const int seats = std::clamp(message.GetAnotherInt(), 0, kMaxSeats - offeredSeats_);
  offeredSeats_ += seats;
  if (ChooseSpotWindow) {
    ChooseSpotWindow->SetActive(true);
    for (int seat = 0; seat < seats; ++seat) ChooseSpotWindow->CreateSpot();
  }
  if (IsWaitingPanelShown()) WaitingPanel->HideTexts();
}

void GameScene::OnPlayersOnSceneState(RJMMessage& message) {
  const int ready = message.GetAnotherInt();
  const int total = message.GetAnotherInt();
  if (IsWaitingPanelShown()) WaitingPanel->UpdateState(ready, total);
}

void GameScene::OnPlayerSessions(RJMMessage& message) {
  // With zero in the first field, the seat list is neither read nor applied.
  if (message.GetAnotherInt() == 0) return;
  ApplySeatList(message.GetAnotherString());
  if (!IsSeatChooserShown()) return;
  // Empty slots are passed on as well, with a null seat, so the chooser hears about each slot.
  for (int slot = 0; slot < kMaxSeats; ++slot) ChooseSpotWindow->UseSpot(slot, SeatAt(slot).get());
}

void GameScene::OnPreparedAndStarted(RJMMessage& message) {
  // Has to come before the clearing, or a set-up still under way would go on using bars and hands
  // that have been destroyed.
  roundSetUp_.Stop();
  ClearGameSessionObjects();
  ToggleDontWannaRestriction(false);
  ApplySeatList(message.GetAnotherString());
  const auto startCard = std::make_shared<QXDoubleSidedData>(message.GetAnotherString());
  TurnProgress.Deserialize(message.GetAnotherString());
  ApplyLobby(message.GetAnotherString());
  const int spectators = message.GetAnotherInt();

  Connection::MyWinSession.Finished = false;
  GameConsoleWindow::PreparedAndStarted = true;
  // Switches the flag on but not off, so a value set earlier survives a lobby without this rule.
  if (IsRuleOn("IsMM")) IsMatchmaking = true;
  LoadSceneBackground();
  // The two zeros are the player on turn and the time left, which StartRound uses only when
  // reconnecting.
  StartRoundRemotely(startCard, false, 0, 0, spectators);
}

void GameScene::OnRestoreGameConnection(RJMMessage& message) {
  // The first field decides what the others are: a full game state for RestoreGame, or a reason
  // for RefuseRestore.
  const bool restored = message.GetAnotherInt() == 1;
  if (restored) {
    ExceptionReporter::Guarded("RestoreGameConnection OK", [&] { RestoreGame(message); });
  } else {
    ExceptionReporter::Guarded("RestoreGameConnection Not OK", [&] { RefuseRestore(message); });
  }
  LoadSceneBackground();
}

void GameScene::RestoreGame(RJMMessage& message) {
  const std::string lobby = message.GetAnotherString();
  const std::string seats = message.GetAnotherString();
  const std::string topCard = message.GetAnotherString();
  const int slotOnTurn = message.GetAnotherInt();
  const int secondsLeft = message.GetAnotherInt();
  const std::string results = message.GetAnotherString();
  // Has to be read at this point, between the results and the number of spectators, although the
  // lobby and the seats are applied further down.
  TurnProgress.Deserialize(message.GetAnotherString());
  const int spectators = message.GetAnotherInt();
  const std::string master = message.GetAnotherString();
  IsMatchmaking = message.GetAnotherBool();
  IsTournament = message.GetAnotherBool();

  // A text that starts with -1 carries no results, and those stored before are kept.
  if (!results.starts_with("-1")) Connection::MyWinSession.Deserialize(results);
  const QXCardData topFace(topCard);
  ApplyLobby(lobby);
  // Depends on ApplyLobby above, since the lobby is dereferenced without a check.
  Connection::MyLobby->MasterPlayerID = master;
  // Decided before the seats are applied, so the table is not built for a watcher who is about to
  // leave.
  if (LeaveIfWatchingAnotherGame()) return;

  ApplySeatList(seats);
  const std::string state = Connection::MyLobby->State;
  if (state == "Playing" || state == "ReserveSlots") {
    ClearGameSessionObjects();
    // The card now on top of the pile takes the role of the start card. In a state other than
    // these three, only the pile's status panel is refreshed.
    StartRoundRemotely(WithBothFaces(topFace, topFace.UID), true, slotOnTurn, secondsLeft, spectators);
  } else if (state == "Ended") {
    Courtains::ForceChangeScene(SceneIndex::kResults);
  }
  CardPileObject->UpdateStatusPanel(spectators);
  Log::Debug("Room State: '{}'", state);
}

void GameScene::RefuseRestore(RJMMessage& message) {
  // A watcher leaves without being asked, and the reason is not read.
  if (IsWatching) return StartLeaving();
  const std::string reason = message.GetAnotherString();
  Log::Debug("Restore game connection error {}", reason);
  MessageBox::ShowSimpleQuestion(Translator::Get("RESTORE_CONNECTION_ERR_TITLE"),
                                 Translator::Get("RESTORE_CONNECTION_ERR_MESSAGE") + ", " + reason,
                                 Translator::Get("TITLE_OKAY"), std::nullopt, [](bool) { MatchExit::ReturnToMenu(); });
}

void GameScene::OnIWasLate(RJMMessage&) {
  MatchInitialized = true;
  DismissWaitingPanel();
}

void GameScene::DismissWaitingPanel() {
  if (IsWaitingPanelShown()) WaitingPanel->FadeoutDestroy();
}

bool GameScene::IsWaitingPanelShown() const { return WaitingPanel && WaitingPanel->IsActive(); }

bool GameScene::IsSeatChooserShown() const { return ChooseSpotWindow && ChooseSpotWindow->IsActive(); }

void GameScene::OnStartGame(RJMMessage& message) {
  // Read in its own statement because C++ does not fix the order in which arguments are evaluated;
  // two reads inside the log call could swap the fields.
  const std::string first = message.GetAnotherString();
  Log::Debug("StartGame/{}/{}", first, message.GetAnotherString());
}

}  // namespace kib
